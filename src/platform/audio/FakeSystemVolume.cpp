/*
 * Judges muting on the clamped volume: -1 becomes 0 and mutes, 0.005 does not.
 */
#include "platform/audio/FakeSystemVolume.h"

#include <algorithm>

namespace platform {

namespace {
constexpr double kMuteBelow = 0.005;
}

void FakeSystemVolume::setOutputVolume(double volume) {
    volume_ = std::clamp(volume, 0.0, 1.0);
    muted_ = volume_ < kMuteBelow;
}

} // namespace platform
