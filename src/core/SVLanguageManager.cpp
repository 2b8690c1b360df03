#include "core/SVLanguageManager.h"

#include "platform/foundation/Context.h"

SVLanguageManager& SVLanguageManager::sharedInstance() {
    return platform::Context::current().shared<SVLanguageManager>();
}

// The first dictation entry, which a fresh installation selects.
std::string SVLanguageManager::readAudioLanguageCode() {
    return "ZH_CN";
}
