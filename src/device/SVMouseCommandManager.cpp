#include "device/SVMouseCommandManager.h"

#include "core/SVUserInfoData.h"
#include "device/ble/SVBLEMouseCommandManager.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Context.h"

namespace {

constexpr double kRefreshInterval = 300;

bool overBluetooth() {
    return SVUserInfoData::sharedInstance().bleConnect();
}

// The link is read anew for every command, so one issued right after the link changed takes the new one.
template <typename Command> void either(Command&& command) {
    if (overBluetooth())
        command(SVBLEMouseCommandManager::sharedInstance());
    else
        command(SVHidCommandManager::sharedInstance());
}

// Commands only a USB receiver takes: dropped while the mouse is reached over Bluetooth LE.
template <typename Command> void usbOnly(Command&& command) {
    if (!overBluetooth()) command(SVHidCommandManager::sharedInstance());
}

} // namespace

SVMouseCommandManager& SVMouseCommandManager::sharedInstance() {
    return platform::Context::current().shared<SVMouseCommandManager>();
}

void SVMouseCommandManager::sendGetMouseInfoData() {
    either([](auto& link) { link.sendGetMouseInfoData(); });
}
void SVMouseCommandManager::sendOpenMicData() {
    either([](auto& link) { link.sendOpenMicData(); });
}
void SVMouseCommandManager::sendCloseMicData() {
    either([](auto& link) { link.sendCloseMicData(); });
}
void SVMouseCommandManager::sendOpenLedData() {
    either([](auto& link) { link.sendOpenLedData(); });
}
void SVMouseCommandManager::sendCloseLedData() {
    either([](auto& link) { link.sendCloseLedData(); });
}
void SVMouseCommandManager::sendOpenPopUpWebSiteData() {
    either([](auto& link) { link.sendOpenPopUpWebSiteData(); });
}
void SVMouseCommandManager::sendClosePopUpWebSiteData() {
    either([](auto& link) { link.sendClosePopUpWebSiteData(); });
}
void SVMouseCommandManager::sendSetDpiData(std::int64_t index) {
    either([&](auto& link) { link.sendSetDpiData(index); });
}
void SVMouseCommandManager::sendOpenRGBLogoLEDData() {
    either([](auto& link) { link.sendOpenRGBLogoLEDData(); });
}
void SVMouseCommandManager::sendCloseRGBLogoLEDData() {
    either([](auto& link) { link.sendCloseRGBLogoLEDData(); });
}
void SVMouseCommandManager::sendKeyCommandDataKeyCode1(std::int64_t keyCode1, std::int64_t keyCode2) {
    either([&](auto& link) { link.sendKeyCommandDataKeyCode1(keyCode1, keyCode2); });
}
void SVMouseCommandManager::sendSetBurnerInfoPID(std::int64_t pid, std::int64_t vid, std::int64_t icDirection,
                                                 std::int64_t mode, std::int64_t mouseType,
                                                 std::int64_t websiteType) {
    either(
        [&](auto& link) { link.sendSetBurnerInfoPID(pid, vid, icDirection, mode, mouseType, websiteType); });
}
void SVMouseCommandManager::sendGetLightingEffectsModeData() {
    either([](auto& link) { link.sendGetLightingEffectsModeData(); });
}
void SVMouseCommandManager::sendGetLightingEffectsBrightnessData() {
    either([](auto& link) { link.sendGetLightingEffectsBrightnessData(); });
}
void SVMouseCommandManager::sendGetLightingEffectsSpeedData() {
    either([](auto& link) { link.sendGetLightingEffectsSpeedData(); });
}
void SVMouseCommandManager::sendGetLightingEffectsColorData() {
    either([](auto& link) { link.sendGetLightingEffectsColorData(); });
}
void SVMouseCommandManager::sendGetMouseLeftOrRightHandBehavior() {
    either([](auto& link) { link.sendGetMouseLeftOrRightHandBehavior(); });
}
void SVMouseCommandManager::sendSetLightingEffectsModeData(std::int64_t value) {
    either([&](auto& link) { link.sendSetLightingEffectsModeData(value); });
}
void SVMouseCommandManager::sendSetLightingEffectsBrightnessData(std::int64_t value) {
    either([&](auto& link) { link.sendSetLightingEffectsBrightnessData(value); });
}
void SVMouseCommandManager::sendSetLightingEffectsSpeedData(std::int64_t value) {
    either([&](auto& link) { link.sendSetLightingEffectsSpeedData(value); });
}
void SVMouseCommandManager::sendSetLightingEffectsColorData(std::int64_t value) {
    either([&](auto& link) { link.sendSetLightingEffectsColorData(value); });
}
void SVMouseCommandManager::sendSetMouseLeftOrRightHandBehaviorData(std::int64_t value) {
    either([&](auto& link) { link.sendSetMouseLeftOrRightHandBehaviorData(value); });
}
void SVMouseCommandManager::sendLaserPenDpiData(std::int64_t value) {
    either([&](auto& link) { link.sendLaserPenDpiData(value); });
}
void SVMouseCommandManager::sendLaserPenShakeEffectData(double seconds) {
    either([&](auto& link) { link.sendLaserPenShakeEffectData(seconds); });
}
void SVMouseCommandManager::sendLaserPenModeData(std::int64_t mode) {
    either([&](auto& link) { link.sendLaserPenModeData(mode); });
}
void SVMouseCommandManager::sendLaserPenEnterMouseStatusData() {
    either([](auto& link) { link.sendLaserPenEnterMouseStatusData(); });
}
void SVMouseCommandManager::sendLaserPenQuitMouseStatusData() {
    if (!SVUserInfoData::sharedInstance().isSupportKeySetting()) return;
    either([](auto& link) { link.sendLaserPenQuitMouseStatusData(); });
}
void SVMouseCommandManager::sendGetReceiveData() {
    either([](auto& link) { link.sendGetReceiveData(); });
}
void SVMouseCommandManager::setPressType(std::int64_t value) {
    either([&](auto& link) { link.setPressType(value); });
}

void SVMouseCommandManager::sendSearchMouseConnectStatusData() {
    usbOnly([](auto& link) { link.sendSearchMouseConnectStatusData(); });
}

void SVMouseCommandManager::sendStartOTAData() {
    either([](auto& link) { link.sendStartOTAData(); });
}
void SVMouseCommandManager::sendOTAFileData() {
    either([](auto& link) { link.sendOTAFileData(); });
}
void SVMouseCommandManager::sendEndOTAData() {
    either([](auto& link) { link.sendEndOTAData(); });
}
void SVMouseCommandManager::sendCancelOTAData() {
    either([](auto& link) { link.sendCancelOTAData(); });
}
void SVMouseCommandManager::sendStartOTADongleData() {
    usbOnly([](auto& link) { link.sendStartOTADongleData(); });
}
void SVMouseCommandManager::sendOTADongleFileData() {
    usbOnly([](auto& link) { link.sendOTADongleFileData(); });
}
void SVMouseCommandManager::sendEndOTADongleData() {
    usbOnly([](auto& link) { link.sendEndOTADongleData(); });
}
void SVMouseCommandManager::sendCancelOTADongleData() {
    usbOnly([](auto& link) { link.sendCancelOTADongleData(); });
}

// Copy and paste are typed by the receiver's key command; these frames have no meaning on any link.
void SVMouseCommandManager::sendCopyAndPasteData(std::int64_t) {}
void SVMouseCommandManager::sendCopyAndPasteReleaseData() {}
// The voice key's state needs no reset on the links in use.
void SVMouseCommandManager::sendResetKeyStatusData() {}

void SVMouseCommandManager::startTimer() {
    timer_.repeat(platform::Context::current().runLoop(), kRefreshInterval,
                  [this] { checkElectricStatus(); });
}

void SVMouseCommandManager::invalidateTimer() {
    timer_.invalidate();
}

void SVMouseCommandManager::checkElectricStatus() {
    sendGetMouseInfoData();
}

bool SVMouseCommandManager::isStartVoice() const {
    return overBluetooth() ? SVBLEMouseCommandManager::sharedInstance().isStartVoice()
                           : SVHidCommandManager::sharedInstance().isStartVoice();
}

bool SVMouseCommandManager::isFromMicData() const {
    auto& user = SVUserInfoData::sharedInstance();
    if (!user.isSupportKeySetting() && user.chipPlan() != 3) return true;
    return isFromMicData_;
}
