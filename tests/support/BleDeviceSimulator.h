// The Bluetooth LE side of the device simulator: installs the fake Bluetooth LE port in the current context
// and brings simulated mice into range. A test makes one after its TestContext.
#pragma once

#include "support/SimulatedBleMouse.h"

#include <deque>

namespace devicesim {

class BleDeviceSimulator {
public:
    BleDeviceSimulator();

    SimulatedBleMouse& addMouse(BleMouseSpec spec = {});
    platform::FakeBleAdapter& adapter() { return adapter_; }

private:
    platform::FakeBleAdapter& adapter_;
    // A deque keeps references to earlier mice valid.
    std::deque<SimulatedBleMouse> mice_;
};

} // namespace devicesim
