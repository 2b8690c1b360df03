/*
 * Reads request results and shortcut JSON for display, giving an empty value instead of an
 * exception when the input lacks what is sought.
 */
#include "voice/SVCommandText.h"

#include "core/HNLLocalizedString.h"
#include "core/SVToolManager.h"

std::string SVCommandText::errorDomain(const SVHttpResult& result) {
    const auto* error = std::get_if<SVError>(&result);
    return error ? error->domain : std::string();
}

platform::Shortcut SVCommandText::shortcutOf(const std::optional<std::string>& json) {
    // The false argument turns parse exceptions off: malformed or missing text yields a discarded
    // value instead of throwing.
    const auto parsed = nlohmann::json::parse(json.value_or(""), nullptr, false);
    return platform::Shortcut::fromJson(parsed).value_or(platform::Shortcut{});
}

void SVCommandText::showFailure(const char* key, const SVHttpResult& result) {
    SVToolManager::sharedInstance().showErrorMsg(HNLLocalizedString::hnlAppLocalizedString(key),
                                                 errorDomain(result));
}
