#include "device/SVMouseCommandManager.h"

#include "core/SVUserInfoData.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Context.h"

SVMouseCommandManager& SVMouseCommandManager::sharedInstance() {
    return platform::Context::current().shared<SVMouseCommandManager>();
}

// While a Bluetooth LE mouse is connected the command belongs to its link, which does not exist yet, so
// nothing goes out over USB meanwhile.
void SVMouseCommandManager::sendGetMouseInfoData() {
    if (!SVUserInfoData::sharedInstance().bleConnect())
        SVHidCommandManager::sharedInstance().sendGetMouseInfoData();
}

void SVMouseCommandManager::sendClosePopUpWebSiteData() {
    if (!SVUserInfoData::sharedInstance().bleConnect())
        SVHidCommandManager::sharedInstance().sendClosePopUpWebSiteData();
}

bool SVMouseCommandManager::isFromMicData() const {
    auto& user = SVUserInfoData::sharedInstance();
    if (!user.isSupportKeySetting() && user.chipPlan() != 3) return true;
    return isFromMicData_;
}
