// The output volume of tests: held in memory, clamped and muted as the sound server does.
#pragma once

#include "platform/audio/SystemVolume.h"

namespace platform {

class FakeSystemVolume : public SystemVolume {
public:
    explicit FakeSystemVolume(double volume = 0.5) : volume_(volume) {}

    double outputVolume() const override { return volume_; }
    void setOutputVolume(double volume) override;
    bool isMuted() const { return muted_; }

private:
    double volume_;
    bool muted_ = false;
};

} // namespace platform
