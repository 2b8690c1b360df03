#include "device/usb/SVHidCommandManager.h"

#include "General/QZKit/NSString+QZ.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/SVMouseCommandManager.h"
#include "device/protocol/shakeDurationTenths.h"
#include "device/usb/HIDDevice.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "voice/SVAudioMonitorService.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <optional>

namespace {

SVUserInfoData& store() {
    return SVUserInfoData::sharedInstance();
}

// The DPI byte of a chip-plan-3 receiver with sensor type 1, by step.
std::int64_t sensorOneDpiByte(std::int64_t step) {
    static constexpr std::int64_t bytes[] = {0x20, 0x2A, 0x30, 0x36, 0x3F};
    return step >= 0 && step < 5 ? bytes[step] : step;
}

bool isAscii(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Whole bytes written as hexadecimal digit pairs; an odd count or a non-digit is refused.
std::optional<std::vector<std::uint8_t>> hexPairs(std::string_view digits) {
    if (digits.size() % 2 != 0) return std::nullopt;
    if (digits.empty()) return std::vector<std::uint8_t>();
    return NSStringQZ::convertHexStrToData(digits);
}

} // namespace

SVHidCommandManager::SVHidCommandManager() = default;

SVHidCommandManager& SVHidCommandManager::sharedInstance() {
    return platform::Context::current().shared<SVHidCommandManager>();
}

std::int64_t SVHidCommandManager::chipPlan() const {
    return store().chipPlan();
}

void SVHidCommandManager::sendFrame(const HidFrame& frame) {
    HIDDevice::sharedManager().hidRequestSendCommand(frame, nullptr);
}

void SVHidCommandManager::send(HidCommand command, std::initializer_list<std::int64_t> arguments) {
    if (auto frame = HidCommandFrames::build(command, chipPlan(), arguments)) sendFrame(*frame);
}

bool SVHidCommandManager::fits(const HidFrame& frame, std::size_t used, const char* what) const {
    const std::size_t length = HIDDevice::sharedManager().outputReportLength(frame);
    if (used <= length) return true;
    platform::Log::write(std::string("refused ") + what + ": it needs " + std::to_string(used) +
                         " bytes and the report holds " + std::to_string(length));
    return false;
}

void SVHidCommandManager::sendGetMouseInfoData() {
    auto& user = store();
    const auto kind = user.mouseInfoItem().deviceType();
    // A keyboard-style receiver and chip plan 7 answer the information query whatever the connection says.
    if (!user.mouseIsConnect() && kind != 3 && user.chipPlan() != 7) {
        sendSearchMouseConnectStatusData();
        return;
    }
    if (kind == 2) {
        sendGetTelinkLaserPenInfoData();
        return;
    }
    send(HidCommand::getMouseInfo);
}

void SVHidCommandManager::sendOpenMicData() {
    beginVoice();
    send(HidCommand::openMic);
}

void SVHidCommandManager::sendCloseMicData() {
    const auto plan = chipPlan();
    // On plans 2, 6 and 7 the device's end-of-voice event clears the flag.
    if (plan == 3) isStartVoice_ = false;
    if (plan == 4) {
        isStartVoice_ = false;
        handOverBatch(false);
    }
    send(HidCommand::closeMic);
}

void SVHidCommandManager::sendOpenLedData() {
    send(HidCommand::openLed);
}
void SVHidCommandManager::sendCloseLedData() {
    send(HidCommand::closeLed);
}
void SVHidCommandManager::sendOpenPopUpWebSiteData() {
    send(HidCommand::openPopUpWebSite);
}
void SVHidCommandManager::sendClosePopUpWebSiteData() {
    send(HidCommand::closePopUpWebSite);
}

void SVHidCommandManager::sendSetDpiData(std::int64_t index) {
    auto& record = store().mouseInfoItem();
    std::int64_t sent = index;
    if (chipPlan() == 3 && record.icType() == 1) sent = sensorOneDpiByte(index);
    send(HidCommand::setDpi, {sent});
    record.setDpi(sent);
}

void SVHidCommandManager::sendSearchMouseConnectStatusData() {
    const bool remote = chipPlan() == 2 && store().mouseInfoItem().deviceType() == 4;
    send(remote ? HidCommand::searchRemoteConnectStatus : HidCommand::searchMouseConnectStatus);
}

void SVHidCommandManager::sendKeyCommandDataKeyCode1(std::int64_t keyCode1, std::int64_t keyCode2) {
    send(HidCommand::keyCommand, {keyCode1, keyCode2});
}
void SVHidCommandManager::sendGetReceiveData() {
    send(HidCommand::getReceive);
}
void SVHidCommandManager::modifyReturnRate(std::int64_t rate) {
    send(HidCommand::modifyReturnRate, {rate});
}
void SVHidCommandManager::sendGetMouseSN() {
    send(HidCommand::getMouseSN);
}
void SVHidCommandManager::sendGetDeviceFireware() {
    send(HidCommand::getDeviceFirmware);
}
void SVHidCommandManager::sendSetProductMode(std::int64_t mode) {
    send(HidCommand::setProductMode, {mode});
}

void SVHidCommandManager::sendSetSNData(const std::string& text) {
    if (!isAscii(text)) {
        platform::Log::write("refused the serial number frame: the serial number is not ASCII");
        return;
    }
    HidFrame frame{};
    const auto n = text.size();
    switch (chipPlan()) {
    case 2: {
        const std::uint8_t head[] = {0x0D, 0xA5, 0x4D, static_cast<std::uint8_t>(n + 4), 0x22};
        frame[0] = 0x0D;
        if (!fits(frame, sizeof head + n + 1, "the serial number frame")) return;
        std::copy(std::begin(head), std::end(head), frame.begin());
        std::copy(text.begin(), text.end(), frame.begin() + sizeof head);
        frame[sizeof head + n] = 0x4C;
        break;
    }
    case 4: {
        frame[0] = 0x0C;
        if (!fits(frame, 3 + n, "the serial number frame")) return;
        frame[1] = 0x05;
        frame[2] = 0x30;
        std::copy(text.begin(), text.end(), frame.begin() + 3);
        break;
    }
    case 7: {
        // Two characters, then up to 16 hexadecimal digits in eight bytes; the end byte is always at 14.
        auto bytes = hexPairs(n > 2 ? std::string_view(text).substr(2) : std::string_view());
        if (n > 18 || !bytes) {
            platform::Log::write(
                "refused the serial number frame: chip plan 7 takes two characters and up to "
                "16 hexadecimal digits");
            return;
        }
        const std::uint8_t head[] = {0xA6, 0x0D, 0x4D, 0x6A};
        std::copy(std::begin(head), std::end(head), frame.begin());
        std::copy(text.begin(), text.begin() + std::min<std::size_t>(n, 2), frame.begin() + 4);
        std::copy(bytes->begin(), bytes->end(), frame.begin() + 6);
        frame[14] = 0x4C;
        break;
    }
    default:
        break;
    }
    sendFrame(frame);
}

void SVHidCommandManager::sendOpenRGBLogoLEDData() {
    send(HidCommand::openRGBLogoLED);
}
void SVHidCommandManager::sendCloseRGBLogoLEDData() {
    send(HidCommand::closeRGBLogoLED);
}
void SVHidCommandManager::sendGetDongleInfo() {
    send(HidCommand::getDongleInfo);
}
void SVHidCommandManager::sendSetBurnerInfoPID(std::int64_t pid, std::int64_t vid, std::int64_t icDirection,
                                               std::int64_t mode, std::int64_t mouseType,
                                               std::int64_t websiteType) {
    send(HidCommand::setBurnerInfo, {pid, vid, icDirection, mode, mouseType, websiteType});
}
void SVHidCommandManager::sendGetLightingEffectsModeData() {
    send(HidCommand::getLightingEffectsMode);
}
void SVHidCommandManager::sendSetLightingEffectsModeData(std::int64_t value) {
    send(HidCommand::setLightingEffectsMode, {value});
}
void SVHidCommandManager::sendGetLightingEffectsBrightnessData() {
    send(HidCommand::getLightingEffectsBrightness);
}
void SVHidCommandManager::sendSetLightingEffectsBrightnessData(std::int64_t value) {
    send(HidCommand::setLightingEffectsBrightness, {value});
}
void SVHidCommandManager::sendGetLightingEffectsSpeedData() {
    send(HidCommand::getLightingEffectsSpeed);
}
void SVHidCommandManager::sendSetLightingEffectsSpeedData(std::int64_t value) {
    send(HidCommand::setLightingEffectsSpeed, {value});
}
void SVHidCommandManager::sendGetLightingEffectsColorData() {
    send(HidCommand::getLightingEffectsColor);
}
void SVHidCommandManager::sendSetLightingEffectsColorData(std::int64_t value) {
    send(HidCommand::setLightingEffectsColor, {value});
}
void SVHidCommandManager::sendGetMouseLeftOrRightHandBehavior() {
    send(HidCommand::getMouseLeftOrRightHandBehavior);
}
void SVHidCommandManager::sendSetMouseLeftOrRightHandBehaviorData(std::int64_t value) {
    send(HidCommand::setMouseLeftOrRightHandBehavior, {value});
}
void SVHidCommandManager::sendLaserPenDpiData(std::int64_t value) {
    send(HidCommand::laserPenDpi, {value});
}
void SVHidCommandManager::sendLaserPenShakeEffectData(double seconds) {
    send(HidCommand::laserPenShakeEffect, {shakeDurationTenths(seconds)});
}
void SVHidCommandManager::sendLaserPenModeData(std::int64_t mode) {
    send(HidCommand::laserPenMode, {mode});
}
void SVHidCommandManager::sendLaserPenEnterMouseStatusData() {
    if (chipPlan() == 6)
        sendTelinkLaserPenEnterMouseStatusData();
    else
        send(HidCommand::laserPenEnterMouseStatus);
}
void SVHidCommandManager::sendLaserPenQuitMouseStatusData() {
    if (chipPlan() == 6)
        sendTelinkLaserPenQuitMouseStatusData();
    else
        send(HidCommand::laserPenQuitMouseStatus);
}

void SVHidCommandManager::sendResetKeyStatusData() {
    const bool pointer = store().mouseInfoItem().deviceType() == 2;
    send(pointer ? HidCommand::resetPointerKeyStatus : HidCommand::resetKeyStatus);
    HIDDevice::sharedManager().setPressType(0);
    SVAudioMonitorService::sharedInstance().setIsResetKey(false);
}

void SVHidCommandManager::sendGetXunFeiChipDeviceInfoData() {
    send(HidCommand::xunFeiChipDeviceInfo);
}

void SVHidCommandManager::sendGetXunFeiChipAuthData() {
    const double wall = platform::Context::current().runLoop().wallNow();
    const auto seconds = wall > 0 ? static_cast<std::uint64_t>(wall) : 0;
    store().setIFlytekChip_time(seconds);
    // The time's four low bytes, least significant first (byte 2 carries T0 where other frames carry LEN).
    send(HidCommand::xunFeiChipAuth,
         {static_cast<std::int64_t>(seconds & 0xFF), static_cast<std::int64_t>((seconds >> 8) & 0xFF),
          static_cast<std::int64_t>((seconds >> 16) & 0xFF),
          static_cast<std::int64_t>((seconds >> 24) & 0xFF)});
}

void SVHidCommandManager::sendOpenRGBData() {
    send(HidCommand::openRGB);
}
void SVHidCommandManager::sendCloseRGBData() {
    send(HidCommand::closeRGB);
}
void SVHidCommandManager::sendGetTelinkLaserPenInfoData() {
    send(HidCommand::telinkLaserPenInfo);
}
void SVHidCommandManager::sendTelinkLaserPenEnterMouseStatusData() {
    send(HidCommand::telinkLaserPenEnterMouseStatus);
}
void SVHidCommandManager::sendTelinkLaserPenQuitMouseStatusData() {
    send(HidCommand::telinkLaserPenQuitMouseStatus);
}
void SVHidCommandManager::sendTelinkLaserPenOpenMicData() {
    send(HidCommand::telinkLaserPenOpenMic);
}
void SVHidCommandManager::sendTelinkLaserPenCloseMicData() {
    send(HidCommand::telinkLaserPenCloseMic);
}
void SVHidCommandManager::sendTelinkLaserPenOpenHardLaserData() {
    send(HidCommand::telinkLaserPenOpenHardLaser);
}
void SVHidCommandManager::sendTelinkLaserPenCloseHardLaserData() {
    send(HidCommand::telinkLaserPenCloseHardLaser);
}
void SVHidCommandManager::sendTelinkLaserPenOnlineData() {
    send(HidCommand::telinkLaserPenOnline);
}
void SVHidCommandManager::sendTelinkLaserPenOffLineData() {
    send(HidCommand::telinkLaserPenOffLine);
}

void SVHidCommandManager::sendTelinkLaserPenCurrentTimeData() {
    const std::time_t now = static_cast<std::time_t>(platform::Context::current().runLoop().wallNow());
    std::tm local{};
    localtime_r(&now, &local);
    const std::int64_t year = local.tm_year + 1900, month = local.tm_mon + 1, weekday = local.tm_wday + 1;
    send(HidCommand::telinkLaserPenCurrentTime, {(year - 2020) * 16 + month, weekday * 32 + local.tm_mday,
                                                 local.tm_hour, local.tm_min, local.tm_sec});
}

void SVHidCommandManager::sendTelinkLaserPenCountdownData(std::int64_t seconds) {
    send(HidCommand::telinkLaserPenCountdown, {seconds});
}
void SVHidCommandManager::sendCommandOperation() {
    send(HidCommand::commandOperation);
}
void SVHidCommandManager::sendSetTelinkBurnerInfoMouseType(std::int64_t value) {
    send(HidCommand::telinkBurnerMouseType, {value});
}
void SVHidCommandManager::sendSetTelinkBurnerInfoWebsiteType(std::int64_t value) {
    send(HidCommand::telinkBurnerWebsiteType, {value});
}
void SVHidCommandManager::sendSetTelinkBurnerInfozAudio_reat(std::int64_t value) {
    send(HidCommand::telinkBurnerAudioRate, {value});
}
void SVHidCommandManager::sendSetTelinkBurnerInfoIC_Direction(std::int64_t value) {
    send(HidCommand::telinkBurnerICDirection, {value});
}

void SVHidCommandManager::sendSetTelinkBurnerInfoSN(const std::string& hexDigits) {
    if (chipPlan() != 6) return;
    auto bytes = hexPairs(hexDigits);
    if (!bytes) {
        platform::Log::write(
            "refused the burner serial number frame: the serial number is not whole bytes of "
            "hexadecimal digits");
        return;
    }
    HidFrame frame{0x0C, 0x4D, 0x12, 0x6A, 0x4D, 0x4C};
    const std::size_t end = 6 + bytes->size();
    if (!fits(frame, end + 1, "the burner serial number frame")) return;
    std::copy(bytes->begin(), bytes->end(), frame.begin() + 6);
    frame[end] = 0x4C;
    sendFrame(frame);
}

void SVHidCommandManager::startTimer() {
    invalidateTimer();
    const double interval = chipPlan() == 4 ? 5.0 : 3.0;
    timer_.repeat(platform::Context::current().runLoop(), interval, [this] { checkConnectStatus(); });
}

void SVHidCommandManager::invalidateTimer() {
    timer_.invalidate();
}

void SVHidCommandManager::checkConnectStatus() {
    if (isStartVoice_) return;
    const auto plan = chipPlan();
    if (plan == 2 || plan == 6)
        sendSearchMouseConnectStatusData();
    else if (plan == 4)
        sendGetMouseSN();
}

void SVHidCommandManager::startCheckVoiceTimer() {
    invalidateCheckVoiceTimer();
    checkVoiceTimer_.repeat(platform::Context::current().runLoop(), 1.0, [this] { sendCommandOperation(); });
}

void SVHidCommandManager::invalidateCheckVoiceTimer() {
    checkVoiceTimer_.invalidate();
}
