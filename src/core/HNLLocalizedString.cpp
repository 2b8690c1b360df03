#include "core/HNLLocalizedString.h"

#include "core/SVLanguageManager.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/StringTables.h"

namespace {

platform::StringTables& tables() {
    return platform::Context::current().shared<platform::StringTables>();
}

// The table the platform picks by the system's preferred languages.
std::string systemText(const std::string& key) {
    return tables().textIn(std::nullopt, key);
}

} // namespace

std::string HNLLocalizedString::hnlAppLocalizedString(std::string_view key) {
    return tables().textIn(SVLanguageManager::sharedInstance().uiLanguageFolder(), std::string(key));
}

std::string HNLLocalizedString::hnlLocalizedString(std::string_view key) {
    const std::string k(key);
    const auto& preferred = tables().preferredLanguages();
    const std::string first = preferred.empty() ? std::string() : preferred.front();
    auto english = [&] { return tables().lookup("en", k).value_or(k); };
    const bool ownTable = first.find("en") != std::string::npos ||
                          first.find("zh-Hant") != std::string::npos ||
                          first.find("zh-Hans") != std::string::npos;
    if (!ownTable) return english();
    const std::string text = systemText(k);
    return text.empty() ? english() : text;
}
