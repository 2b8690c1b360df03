// The presentation-pointer manager: the pointer modes and their full-screen effects. For now it holds the
// state the device link reads and steps; the effects arrive with the pointer feature.
#pragma once

#include <cstdint>

class SVLaserPenManager {
public:
    virtual ~SVLaserPenManager() = default;
    static SVLaserPenManager& sharedInstance();

    // Ends the current effect and, unless `initial`, steps to the next pointer mode.
    virtual void changeLaserPenStatus(bool initial);
    virtual void showLaserPenEffect();
    virtual void dismissEffect();
    virtual void clearDraw();

    bool hasShowEffecf() const { return hasShowEffecf_; }
    void setHasShowEffecf(bool value) { hasShowEffecf_ = value; }
    // The function of the pointer's voice key: 1 typing, 2 translation, 3 screen-cast.
    std::int64_t vioceMode() const { return vioceMode_; }
    void setVioceMode(std::int64_t value) { vioceMode_ = value; }

private:
    bool hasShowEffecf_ = false;
    std::int64_t vioceMode_ = 1;
};
