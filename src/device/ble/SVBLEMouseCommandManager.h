// The command builders of the Bluetooth LE link. For now it holds the operations the device-command facade
// routes to and the voice flags; nothing is sent until the Bluetooth LE link brings its frames.
#pragma once

#include <cstdint>

class SVBLEMouseCommandManager {
public:
    virtual ~SVBLEMouseCommandManager() = default;
    static SVBLEMouseCommandManager& sharedInstance();

    virtual void sendGetMouseInfoData() {}
    virtual void sendOpenMicData() {}
    virtual void sendCloseMicData() {}
    virtual void sendOpenLedData() {}
    virtual void sendCloseLedData() {}
    virtual void sendOpenPopUpWebSiteData() {}
    virtual void sendClosePopUpWebSiteData() {}
    virtual void sendSetDpiData(std::int64_t) {}
    virtual void sendOpenRGBLogoLEDData() {}
    virtual void sendCloseRGBLogoLEDData() {}
    virtual void sendKeyCommandDataKeyCode1(std::int64_t, std::int64_t) {}
    virtual void sendSetBurnerInfoPID(std::int64_t, std::int64_t, std::int64_t, std::int64_t, std::int64_t,
                                      std::int64_t) {}
    virtual void sendGetLightingEffectsModeData() {}
    virtual void sendGetLightingEffectsBrightnessData() {}
    virtual void sendGetLightingEffectsSpeedData() {}
    virtual void sendGetLightingEffectsColorData() {}
    virtual void sendGetMouseLeftOrRightHandBehavior() {}
    virtual void sendSetLightingEffectsModeData(std::int64_t) {}
    virtual void sendSetLightingEffectsBrightnessData(std::int64_t) {}
    virtual void sendSetLightingEffectsSpeedData(std::int64_t) {}
    virtual void sendSetLightingEffectsColorData(std::int64_t) {}
    virtual void sendSetMouseLeftOrRightHandBehaviorData(std::int64_t) {}
    virtual void sendLaserPenDpiData(std::int64_t) {}
    virtual void sendLaserPenShakeEffectData(double) {}
    virtual void sendLaserPenModeData(std::int64_t) {}
    virtual void sendLaserPenEnterMouseStatusData() {}
    virtual void sendLaserPenQuitMouseStatusData() {}
    virtual void sendGetReceiveData() {}
    virtual void sendStartOTAData() {}
    virtual void sendOTAFileData() {}
    virtual void sendEndOTAData() {}
    virtual void sendCancelOTAData() {}

    // The mouse is sending voice audio over this link.
    bool isStartVoice() const { return isStartVoice_; }
    void setIsStartVoice(bool value) { isStartVoice_ = value; }
    std::int64_t pressType() const { return pressType_; }
    void setPressType(std::int64_t value) { pressType_ = value; }

private:
    bool isStartVoice_ = false;
    std::int64_t pressType_ = 0;
};
