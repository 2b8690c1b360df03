// The device-command facade: the one entry for commands to the mouse over USB or Bluetooth LE, the holder of
// the voice-audio sink and the voice source, and the 300 s device-information refresh.
#pragma once

#include "platform/runloop/Timer.h"

#include <cstdint>
#include <functional>
#include <vector>

class SVMouseCommandManager {
public:
    using VoiceDataBlock = std::function<void(bool stillRecording, const std::vector<std::uint8_t>& audio)>;

    virtual ~SVMouseCommandManager() = default;
    static SVMouseCommandManager& sharedInstance();

    // --- sent over the link in use: Bluetooth LE while a mouse is connected that way, else USB ---
    virtual void sendGetMouseInfoData();
    virtual void sendOpenMicData();
    virtual void sendCloseMicData();
    virtual void sendOpenLedData();
    virtual void sendCloseLedData();
    virtual void sendOpenPopUpWebSiteData();
    virtual void sendClosePopUpWebSiteData();
    virtual void sendSetDpiData(std::int64_t index);
    virtual void sendOpenRGBLogoLEDData();
    virtual void sendCloseRGBLogoLEDData();
    // Asks the receiver to type one chord as a keyboard report: a HID modifier byte (8 = left GUI, the
    // Command key) and a HID key usage (25 = V).
    virtual void sendKeyCommandDataKeyCode1(std::int64_t keyCode1, std::int64_t keyCode2);
    virtual void sendSetBurnerInfoPID(std::int64_t pid, std::int64_t vid, std::int64_t icDirection,
                                      std::int64_t mode, std::int64_t mouseType, std::int64_t websiteType);
    virtual void sendGetLightingEffectsModeData();
    virtual void sendGetLightingEffectsBrightnessData();
    virtual void sendGetLightingEffectsSpeedData();
    virtual void sendGetLightingEffectsColorData();
    virtual void sendGetMouseLeftOrRightHandBehavior();
    virtual void sendSetLightingEffectsModeData(std::int64_t value);
    virtual void sendSetLightingEffectsBrightnessData(std::int64_t value);
    virtual void sendSetLightingEffectsSpeedData(std::int64_t value);
    virtual void sendSetLightingEffectsColorData(std::int64_t value);
    virtual void sendSetMouseLeftOrRightHandBehaviorData(std::int64_t value);
    virtual void sendLaserPenDpiData(std::int64_t value);
    virtual void sendLaserPenShakeEffectData(double seconds);
    virtual void sendLaserPenModeData(std::int64_t mode);
    virtual void sendLaserPenEnterMouseStatusData();
    // Only for receivers with key setting; the others have no mouse mode to return to.
    virtual void sendLaserPenQuitMouseStatusData();
    virtual void sendGetReceiveData();
    virtual void setPressType(std::int64_t value);

    // The mouse's firmware transfer, on the link the mouse is reached over.
    virtual void sendStartOTAData();
    virtual void sendOTAFileData();
    virtual void sendEndOTAData();
    virtual void sendCancelOTAData();

    // --- USB only: nothing while the mouse is connected over Bluetooth LE ---
    virtual void sendSearchMouseConnectStatusData();
    // The receiver's own firmware transfer.
    virtual void sendStartOTADongleData();
    virtual void sendOTADongleFileData();
    virtual void sendEndOTADongleData();
    virtual void sendCancelOTADongleData();

    // --- kept for their callers; no link takes them ---
    virtual void sendCopyAndPasteData(std::int64_t value);
    virtual void sendCopyAndPasteReleaseData();
    virtual void sendResetKeyStatusData();

    // --- the device-information refresh, which also brings the battery level ---
    // (Re)starts the refresh: every 300 s from now.
    virtual void startTimer();
    virtual void invalidateTimer();
    virtual void checkElectricStatus();
    bool isRefreshing() const { return timer_.isValid(); }

    // Whether the link in use is receiving voice audio from the device.
    bool isStartVoice() const;
    // YES takes the voice from the computer's microphone: always for receivers without key setting.
    bool isFromMicData() const;
    void setIsFromMicData(bool value) { isFromMicData_ = value; }
    const VoiceDataBlock& sendVoiceDataBlock() const { return sendVoiceDataBlock_; }
    void setSendVoiceDataBlock(VoiceDataBlock block) { sendVoiceDataBlock_ = std::move(block); }

private:
    bool isFromMicData_ = false;
    VoiceDataBlock sendVoiceDataBlock_;
    platform::Timer timer_;
};
