#include "core/net/SVMicrosoftTransNetScene.h"

#include "core/SVLanguageManager.h"
#include "platform/foundation/Context.h"

namespace {

// The host (and port) part of the translator's address, which the service wants in its own header too.
std::string hostOf(const std::string& url) {
    const auto scheme = url.find("://");
    const auto start = scheme == std::string::npos ? 0 : scheme + 3;
    return url.substr(start, url.find('/', start) - start);
}

} // namespace

std::string SVMicrosoftTransNetScene::requestURL() {
    const std::string to = toLanguageCode().empty() ? SVLanguageManager::sharedInstance().readToLanguageCode()
                                                    : toLanguageCode();
    return formatURL(configuredURL("SVMicrosoftTranslatorURL") + "/translate?api-version=3.0",
                     "&from=%@&to=%@", {fromLanguageCode(), to});
}

platform::HttpHeaders SVMicrosoftTransNetScene::requestHeader() {
    auto& config = platform::Context::current().config();
    return {{"Content-Type", "application/json"},
            {"Ocp-Apim-Subscription-Key", config.value("SVMicrosoftTranslatorKey")},
            {"X-ClientTraceId", config.value("SVMicrosoftTranslatorTraceId")},
            {"Host", hostOf(configuredURL("SVMicrosoftTranslatorURL"))}};
}
