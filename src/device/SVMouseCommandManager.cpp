#include "device/SVMouseCommandManager.h"

#include "core/SVUserInfoData.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Context.h"

namespace {
// While a Bluetooth LE mouse is connected a command belongs to its link, which does not exist yet, so
// nothing goes out over USB meanwhile.
bool overUsb() {
    return !SVUserInfoData::sharedInstance().bleConnect();
}
} // namespace

SVMouseCommandManager& SVMouseCommandManager::sharedInstance() {
    return platform::Context::current().shared<SVMouseCommandManager>();
}

void SVMouseCommandManager::sendGetMouseInfoData() {
    if (overUsb()) SVHidCommandManager::sharedInstance().sendGetMouseInfoData();
}

void SVMouseCommandManager::sendClosePopUpWebSiteData() {
    if (overUsb()) SVHidCommandManager::sharedInstance().sendClosePopUpWebSiteData();
}

void SVMouseCommandManager::sendOpenMicData() {
    if (overUsb()) SVHidCommandManager::sharedInstance().sendOpenMicData();
}

void SVMouseCommandManager::sendCloseMicData() {
    if (overUsb()) SVHidCommandManager::sharedInstance().sendCloseMicData();
}

void SVMouseCommandManager::sendSetDpiData(std::int64_t index) {
    if (overUsb()) SVHidCommandManager::sharedInstance().sendSetDpiData(index);
}

void SVMouseCommandManager::sendKeyCommandDataKeyCode1(std::uint8_t keyCode1, std::uint8_t keyCode2) {
    if (overUsb()) SVHidCommandManager::sharedInstance().sendKeyCommandDataKeyCode1(keyCode1, keyCode2);
}

bool SVMouseCommandManager::isFromMicData() const {
    auto& user = SVUserInfoData::sharedInstance();
    if (!user.isSupportKeySetting() && user.chipPlan() != 3) return true;
    return isFromMicData_;
}
