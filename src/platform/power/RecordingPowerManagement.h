// The power port of tests: counts the sleeps asked for and sleeps nothing.
#pragma once

#include "platform/power/PowerManagement.h"

namespace platform {

class RecordingPowerManagement : public PowerManagement {
public:
    void sleepSystem() override { ++sleeps; }

    int sleeps = 0;
};

} // namespace platform
