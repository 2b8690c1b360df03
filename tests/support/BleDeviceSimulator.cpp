/*
 * Puts a fake Bluetooth LE adapter, driven by the context's run loop, into the current context and
 * builds the simulated mice on it.
 */
#include "support/BleDeviceSimulator.h"

#include "platform/foundation/Context.h"

namespace devicesim {

BleDeviceSimulator::BleDeviceSimulator()
    : adapter_(platform::Context::current().setService<platform::BleAdapter>(
          std::make_unique<platform::FakeBleAdapter>(platform::Context::current().runLoop()))) {}

SimulatedBleMouse& BleDeviceSimulator::addMouse(BleMouseSpec spec) {
    return mice_.emplace_back(adapter_, std::move(spec));
}

} // namespace devicesim
