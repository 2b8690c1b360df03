/*
 * Installs a fake HID manager in the current context and creates receivers on it, numbering their
 * paths from "sim/receiver0" in the order they are plugged.
 */
#include "support/DeviceSimulator.h"

#include "platform/foundation/Context.h"

namespace devicesim {

DeviceSimulator::DeviceSimulator()
    : hid_(platform::Context::current().setService<platform::HIDManager>(
          std::make_unique<platform::FakeHIDManager>(platform::Context::current().runLoop()))) {}

SimulatedReceiver& DeviceSimulator::plugReceiver(ReceiverSpec spec) {
    return receivers_.emplace_back(hid_, std::move(spec), "sim/receiver" + std::to_string(receivers_.size()));
}

} // namespace devicesim
