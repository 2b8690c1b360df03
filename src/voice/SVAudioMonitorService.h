// The voice-key controller: turns the device's press codes into recognitions and key actions. For now it
// holds the flags the device link reads and writes; the recognition itself arrives with voice input.
#pragma once

#include <cstdint>

class SVAudioMonitorService {
public:
    virtual ~SVAudioMonitorService() = default;
    static SVAudioMonitorService& sharedInstance();

    // The entry for every device press code.
    virtual void hidCallbackType(std::int64_t code);
    // Aborts a running recognition without a result and returns to idle.
    virtual void cancelAsr();

    bool hadStart() const { return hadStart_; }
    void setHadStart(bool value) { hadStart_ = value; }
    bool isTranslate() const { return isTranslate_; }
    void setIsTranslate(bool value) { isTranslate_ = value; }
    std::int64_t pressType() const { return pressType_; }
    void setPressType(std::int64_t value) { pressType_ = value; }
    bool isResetKey() const { return isResetKey_; }
    void setIsResetKey(bool value) { isResetKey_ = value; }

private:
    bool hadStart_ = false;
    bool isTranslate_ = false;
    std::int64_t pressType_ = 0;
    bool isResetKey_ = false;
};
