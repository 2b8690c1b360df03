// The device simulator of the tests: installs the HID fake as the HID port of the current context and
// plugs scripted receivers into it. A test makes one after its TestContext and drives time on the loop.
#pragma once

#include "support/SimulatedReceiver.h"

#include <deque>

namespace devicesim {

class DeviceSimulator {
public:
    DeviceSimulator();

    // Plugs a new receiver in; it stays owned by the simulator.
    SimulatedReceiver& plugReceiver(ReceiverSpec spec);
    platform::FakeHIDManager& hid() { return hid_; }

private:
    platform::FakeHIDManager& hid_;
    // A deque keeps references to earlier receivers valid.
    std::deque<SimulatedReceiver> receivers_;
};

} // namespace devicesim
