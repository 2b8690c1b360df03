// Hears what a central reports, always on the main run loop: the adapter's state, discoveries and the
// connections it makes or loses. `error` is null when there is none.
#pragma once

#include "platform/ble/BlePeripheral.h"
#include "platform/ble/BleTypes.h"

namespace platform {

class BleCentralDelegate {
public:
    virtual ~BleCentralDelegate() = default;

    virtual void centralDidUpdateState(BleState /*state*/) {}
    virtual void didDiscoverPeripheral(const BlePeripheralRef& /*peripheral*/,
                                       const BleAdvertisement& /*advertisement*/) {}
    virtual void didConnectPeripheral(const BlePeripheralRef& /*peripheral*/) {}
    virtual void didFailToConnectPeripheral(const BlePeripheralRef& /*peripheral*/,
                                            const BleError* /*error*/) {}
    virtual void didDisconnectPeripheral(const BlePeripheralRef& /*peripheral*/, const BleError* /*error*/) {}
};

} // namespace platform
