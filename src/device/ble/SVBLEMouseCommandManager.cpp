#include "device/ble/SVBLEMouseCommandManager.h"

#include "device/ble/SVBLEManager.h"
#include "device/protocol/shakeDurationTenths.h"
#include "device/usb/HIDDevice.h"
#include "platform/foundation/Context.h"

namespace {

constexpr std::uint8_t kHead = 0x4D;
constexpr std::uint8_t kTail = 0x4C;
// The receiver's report prefix of a chip-plan-2 frame; the report writer pads the report with zeros.
constexpr std::uint8_t kPointerPrefix[] = {0x0D, 0xA5};

std::uint8_t low8(std::int64_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

} // namespace

SVBLEMouseCommandManager& SVBLEMouseCommandManager::sharedInstance() {
    return platform::Context::current().shared<SVBLEMouseCommandManager>();
}

std::vector<std::uint8_t>
SVBLEMouseCommandManager::commandFrame(std::uint8_t command, std::initializer_list<std::int64_t> parameters) {
    std::vector<std::uint8_t> frame{kHead, static_cast<std::uint8_t>(parameters.size() + 4), command};
    for (std::int64_t parameter : parameters)
        frame.push_back(low8(parameter));
    frame.push_back(kTail);
    return frame;
}

void SVBLEMouseCommandManager::sendCommand(std::uint8_t command,
                                           std::initializer_list<std::int64_t> parameters) {
    SVBLEManager::sharedInstance().sendData(commandFrame(command, parameters));
}

void SVBLEMouseCommandManager::sendGetMouseInfoData() {
    sendCommand(0x61);
}
void SVBLEMouseCommandManager::sendOpenMicData() {
    sendCommand(0x62);
}
void SVBLEMouseCommandManager::sendCloseMicData() {
    sendCommand(0x63);
}
void SVBLEMouseCommandManager::sendOpenLedData() {
    sendCommand(0x64);
}
void SVBLEMouseCommandManager::sendCloseLedData() {
    sendCommand(0x65);
}
void SVBLEMouseCommandManager::sendOpenPopUpWebSiteData() {
    sendCommand(0x66);
}
void SVBLEMouseCommandManager::sendClosePopUpWebSiteData() {
    sendCommand(0x67);
}
void SVBLEMouseCommandManager::sendSetDpiData(std::int64_t index) {
    sendCommand(0x68, {index});
}
void SVBLEMouseCommandManager::sendGetReceiveData() {
    sendCommand(0x10);
}
void SVBLEMouseCommandManager::sendKeyCommandDataKeyCode1(std::int64_t keyCode1, std::int64_t keyCode2) {
    sendCommand(0x20, {keyCode1, keyCode2});
}
void SVBLEMouseCommandManager::sendSetBurnerInfoPID(std::int64_t pid, std::int64_t vid,
                                                    std::int64_t icDirection, std::int64_t mode,
                                                    std::int64_t mouseType, std::int64_t websiteType) {
    sendCommand(0x21, {pid, pid >> 8, vid, vid >> 8, icDirection, mode, mouseType, websiteType});
}
void SVBLEMouseCommandManager::sendOpenRGBLogoLEDData() {
    sendCommand(0x81);
}
void SVBLEMouseCommandManager::sendCloseRGBLogoLEDData() {
    sendCommand(0x82);
}
void SVBLEMouseCommandManager::sendGetLightingEffectsModeData() {
    sendCommand(0x83);
}
void SVBLEMouseCommandManager::sendSetLightingEffectsModeData(std::int64_t value) {
    sendCommand(0x84, {value});
}
void SVBLEMouseCommandManager::sendGetLightingEffectsBrightnessData() {
    sendCommand(0x85);
}
void SVBLEMouseCommandManager::sendSetLightingEffectsBrightnessData(std::int64_t value) {
    sendCommand(0x86, {value});
}
void SVBLEMouseCommandManager::sendGetLightingEffectsSpeedData() {
    sendCommand(0x87);
}
void SVBLEMouseCommandManager::sendSetLightingEffectsSpeedData(std::int64_t value) {
    sendCommand(0x88, {value});
}
void SVBLEMouseCommandManager::sendGetLightingEffectsColorData() {
    sendCommand(0x89);
}
void SVBLEMouseCommandManager::sendSetLightingEffectsColorData(std::int64_t value) {
    sendCommand(0x8A, {value});
}
void SVBLEMouseCommandManager::sendGetMouseLeftOrRightHandBehavior() {
    sendCommand(0x8B);
}
void SVBLEMouseCommandManager::sendSetMouseLeftOrRightHandBehaviorData(std::int64_t value) {
    sendCommand(0x8C, {value});
}

void SVBLEMouseCommandManager::sendPointerFrame(std::initializer_list<std::uint8_t> frame) {
    std::vector<std::uint8_t> report(std::begin(kPointerPrefix), std::end(kPointerPrefix));
    report.insert(report.end(), frame.begin(), frame.end());
    HIDDevice::sharedManager().hidRequestSendCommand(report, nullptr);
}

void SVBLEMouseCommandManager::sendLaserPenDpiData(std::int64_t value) {
    sendPointerFrame({kHead, 0x05, 0xA8, low8(value), kTail});
}
void SVBLEMouseCommandManager::sendLaserPenShakeEffectData(double seconds) {
    const auto tenths = shakeDurationTenths(seconds);
    sendPointerFrame({kHead, 0x06, 0xA9, low8(tenths), low8(tenths >> 8), kTail});
}
void SVBLEMouseCommandManager::sendLaserPenModeData(std::int64_t mode) {
    sendPointerFrame({kHead, 0x05, 0xAA, low8(mode), kTail});
}
void SVBLEMouseCommandManager::sendLaserPenEnterMouseStatusData() {
    sendPointerFrame({kHead, 0x04, 0xAB, kTail});
}
void SVBLEMouseCommandManager::sendLaserPenQuitMouseStatusData() {
    sendPointerFrame({kHead, 0x04, 0xAC, kTail});
}

void SVBLEMouseCommandManager::sendStartOTAData() {
    // The file is read and checked first: the mouse never enters its update mode for nothing to send.
    if (loadOTAImage()) sendOTAFrame(commandFrame(0x70));
}
void SVBLEMouseCommandManager::sendCancelOTAData() {
    sendOTAFrame(commandFrame(0x74));
}
void SVBLEMouseCommandManager::sendEndOTAData() {
    const auto total = otaDataTotalLength_;
    const auto sum = otaDataChecksum_;
    sendOTAFrame(commandFrame(
        0x72, {total, total >> 8, total >> 16, total >> 24, sum, sum >> 8, sum >> 16, sum >> 24}));
}

void SVBLEMouseCommandManager::sendOTAFrame(std::span<const std::uint8_t> frame) {
    (void)SVBLEManager::sharedInstance().sendOTAData(frame);
}
