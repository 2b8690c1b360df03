// The record of the device attached now, or attached last: USB identity, receiver edition, serial number,
// kind, model, sensor, DPI step, battery, versions, lighting and handedness. Most fields live in the user
// defaults so the last device's identity is at hand before any device answers; each field answers reads
// from the store alone, from memory with the store as fall-back, or from memory alone.
#pragma once

#include "platform/foundation/UserDefaults.h"

#include <cstdint>
#include <optional>
#include <string>

class SVMouseInfoItem {
public:
    // Empties the stored receiver version: it reads empty after each launch until a receiver is opened.
    SVMouseInfoItem();
    virtual ~SVMouseInfoItem() = default;

    std::uint16_t vid() const;
    void setVid(std::uint16_t value);
    std::uint16_t pid() const;
    void setPid(std::uint16_t value);
    // Held only: the stored edition is never read back, so it reads 0 until a receiver is opened.
    std::uint64_t mouseSource() const { return mouseSource_; }
    void setMouseSource(std::uint64_t value);
    std::string sn() const;
    void setSn(const std::optional<std::string>& value);
    std::int64_t dpi() const;
    void setDpi(std::int64_t value);
    std::int64_t led() const;
    void setLed(std::int64_t value);
    double power() const;
    void setPower(double value);
    double powerPercent() const;
    void setPowerPercent(double value);
    std::uint64_t icType() const;
    void setIcType(std::uint64_t value);
    // A held 0 reads as 1 (a mouse receiver).
    std::uint64_t deviceType() const { return deviceType_ == 0 ? 1 : deviceType_; }
    void setDeviceType(std::uint64_t value) { deviceType_ = value; }
    // The variant that also persists the kind.
    void setdeviceType(std::uint64_t value);
    std::uint64_t mouseType() const;
    void setMouseType(std::uint64_t value);
    std::string dongleVersion() const;
    void setDongleVersion(const std::optional<std::string>& value);
    std::string firmwareVersion() const;
    void setFirmwareVersion(const std::optional<std::string>& value);

    std::int64_t mic() const { return mic_; }
    void setMic(std::int64_t value) { mic_ = value; }
    std::int64_t lightingEffectsMode() const { return lightingEffectsMode_; }
    void setLightingEffectsMode(std::int64_t value) { lightingEffectsMode_ = value; }
    std::int64_t lightingEffectsBrightness() const { return lightingEffectsBrightness_; }
    void setLightingEffectsBrightness(std::int64_t value) { lightingEffectsBrightness_ = value; }
    std::int64_t lightingEffectsSpeed() const { return lightingEffectsSpeed_; }
    void setLightingEffectsSpeed(std::int64_t value) { lightingEffectsSpeed_ = value; }
    std::int64_t lightingEffectsColor() const { return lightingEffectsColor_; }
    void setLightingEffectsColor(std::int64_t value) { lightingEffectsColor_ = value; }
    std::int64_t mouseLeftOrRightHandBehavior() const { return mouseLeftOrRightHandBehavior_; }
    void setMouseLeftOrRightHandBehavior(std::int64_t value) { mouseLeftOrRightHandBehavior_ = value; }
    const std::optional<std::string>& macAddress() const { return macAddress_; }
    void setMacAddress(std::optional<std::string> value) { macAddress_ = std::move(value); }

private:
    std::string storedText(const std::string& key) const;

    platform::UserDefaults& defaults_;
    std::uint64_t mouseSource_ = 0;
    std::int64_t dpi_ = 0;
    std::uint64_t icType_ = 0;
    std::uint64_t deviceType_ = 0;
    std::uint64_t mouseType_ = 0;
    std::int64_t mic_ = 0;
    std::int64_t lightingEffectsMode_ = 0;
    std::int64_t lightingEffectsBrightness_ = 0;
    std::int64_t lightingEffectsSpeed_ = 0;
    std::int64_t lightingEffectsColor_ = 0;
    std::int64_t mouseLeftOrRightHandBehavior_ = 0;
    std::optional<std::string> macAddress_;
};
