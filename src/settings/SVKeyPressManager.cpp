#include "settings/SVKeyPressManager.h"

#include "core/SVUserInfoData.h"
#include "platform/foundation/Context.h"

SVKeyPressManager::SVKeyPressManager() {
    SVUserInfoData::sharedInstance().setIsSupportKeySetting(true);
}

SVKeyPressManager& SVKeyPressManager::sharedInstance() {
    return platform::Context::current().shared<SVKeyPressManager>();
}

// No key has an action yet: the key layout's actions come with the settings pages.
void SVKeyPressManager::handlePressKeyEvent(std::int64_t, std::int64_t) {}

// The middle button has no action until the key layout's actions come with the settings pages.
void SVKeyPressManager::startCenterMouseMonitor() {}
