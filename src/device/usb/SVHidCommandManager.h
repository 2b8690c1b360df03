// Speaks the device command protocol to the mouse and its USB receiver: one builder per command, laid out
// for the receiver's chip family and handed to the report writer, and the poll that keeps asking whether
// the mouse behind the receiver is still there.
#pragma once

#include "device/usb/HidCommandFrames.h"
#include "platform/runloop/Timer.h"

#include <cstdint>
#include <string>
#include <vector>

class SVHidCommandManager {
public:
    SVHidCommandManager();
    virtual ~SVHidCommandManager() = default;
    static SVHidCommandManager& sharedInstance();

    // --- commands with a layout per chip plan ---
    // Asks for the device information, or first for the connection while the mouse is not known to be there.
    virtual void sendGetMouseInfoData();
    virtual void sendOpenMicData();
    virtual void sendCloseMicData();
    virtual void sendOpenLedData();
    virtual void sendCloseLedData();
    virtual void sendOpenPopUpWebSiteData();
    virtual void sendClosePopUpWebSiteData();
    virtual void sendSetDpiData(std::int64_t index);
    virtual void sendSearchMouseConnectStatusData();
    // A keyboard chord: the modifier byte of a keyboard report and a key usage (Command+V is 0x08, 0x19).
    virtual void sendKeyCommandDataKeyCode1(std::int64_t keyCode1, std::int64_t keyCode2);
    virtual void sendGetReceiveData();
    virtual void modifyReturnRate(std::int64_t rate);
    virtual void sendGetMouseSN();
    virtual void sendGetDeviceFireware();
    virtual void sendSetProductMode(std::int64_t mode);
    // Refused with a log line when the text does not fit the report or is not a serial number's ASCII.
    virtual void sendSetSNData(const std::string& text);

    // --- chip plan 2 only ---
    virtual void sendOpenRGBLogoLEDData();
    virtual void sendCloseRGBLogoLEDData();
    virtual void sendGetDongleInfo();
    virtual void sendSetBurnerInfoPID(std::int64_t pid, std::int64_t vid, std::int64_t icDirection,
                                      std::int64_t mode, std::int64_t mouseType, std::int64_t websiteType);
    virtual void sendGetLightingEffectsModeData();
    virtual void sendSetLightingEffectsModeData(std::int64_t value);
    virtual void sendGetLightingEffectsBrightnessData();
    virtual void sendSetLightingEffectsBrightnessData(std::int64_t value);
    virtual void sendGetLightingEffectsSpeedData();
    virtual void sendSetLightingEffectsSpeedData(std::int64_t value);
    virtual void sendGetLightingEffectsColorData();
    virtual void sendSetLightingEffectsColorData(std::int64_t value);
    virtual void sendGetMouseLeftOrRightHandBehavior();
    virtual void sendSetMouseLeftOrRightHandBehaviorData(std::int64_t value);
    virtual void sendLaserPenDpiData(std::int64_t value);
    virtual void sendLaserPenShakeEffectData(double seconds);
    virtual void sendLaserPenModeData(std::int64_t mode);
    virtual void sendLaserPenEnterMouseStatusData();
    virtual void sendLaserPenQuitMouseStatusData();
    virtual void sendResetKeyStatusData();

    // --- the same frame on every chip plan ---
    virtual void sendGetXunFeiChipDeviceInfoData();
    virtual void sendGetXunFeiChipAuthData();
    virtual void sendOpenRGBData();
    virtual void sendCloseRGBData();
    virtual void sendGetTelinkLaserPenInfoData();
    virtual void sendTelinkLaserPenEnterMouseStatusData();
    virtual void sendTelinkLaserPenQuitMouseStatusData();
    virtual void sendTelinkLaserPenOpenMicData();
    virtual void sendTelinkLaserPenCloseMicData();
    virtual void sendTelinkLaserPenOpenHardLaserData();
    virtual void sendTelinkLaserPenCloseHardLaserData();
    virtual void sendTelinkLaserPenOnlineData();
    virtual void sendTelinkLaserPenOffLineData();
    // The local date and time, packed for the pointer's clock.
    virtual void sendTelinkLaserPenCurrentTimeData();
    virtual void sendTelinkLaserPenCountdownData(std::int64_t seconds);
    virtual void sendCommandOperation();

    // --- chip plan 6 burner settings (nothing is sent on other plans) ---
    virtual void sendSetTelinkBurnerInfoMouseType(std::int64_t value);
    virtual void sendSetTelinkBurnerInfoWebsiteType(std::int64_t value);
    virtual void sendSetTelinkBurnerInfozAudio_reat(std::int64_t value);
    virtual void sendSetTelinkBurnerInfoIC_Direction(std::int64_t value);
    virtual void sendSetTelinkBurnerInfoSN(const std::string& hexDigits);

    // --- connection poll ---
    // (Re)starts the poll: every 5 s on chip plan 4, every 3 s on the others.
    virtual void startTimer();
    virtual void invalidateTimer();
    virtual void checkConnectStatus();
    bool isPolling() const { return timer_.isValid(); }

    // The mouse is expected to send voice audio; the poll stays silent meanwhile.
    bool isStartVoice() const { return isStartVoice_; }
    void setIsStartVoice(bool value) { isStartVoice_ = value; }
    // Voice bytes received and not yet decoded, and decoded audio not yet handed to the audio sink.
    std::vector<std::uint8_t>& audioData() { return audioData_; }
    std::vector<std::uint8_t>& encodeData() { return encodeData_; }

private:
    void send(HidCommand command, std::initializer_list<std::int64_t> arguments = {});
    void sendFrame(const HidFrame& frame);
    std::int64_t chipPlan() const;
    // Whether the report of this chip family holds `used` bytes; logs the refusal of `what` when not.
    bool fits(const HidFrame& frame, std::size_t used, const char* what) const;

    bool isStartVoice_ = false;
    std::vector<std::uint8_t> audioData_;
    std::vector<std::uint8_t> encodeData_;
    platform::Timer timer_;
};
