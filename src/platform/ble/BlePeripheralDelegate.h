// Hears what a peripheral reports, always on the main run loop. `error` is null when the step succeeded.
#pragma once

#include "platform/ble/BleService.h"
#include "platform/ble/BleTypes.h"

#include <cstdint>
#include <span>

namespace platform {

class BlePeripheral;

class BlePeripheralDelegate {
public:
    virtual ~BlePeripheralDelegate() = default;

    virtual void didDiscoverServices(BlePeripheral& /*peripheral*/, const BleError* /*error*/) {}
    virtual void didDiscoverCharacteristics(BlePeripheral& /*peripheral*/, const BleServiceRef& /*service*/,
                                            const BleError* /*error*/) {}
    virtual void didUpdateNotificationState(BlePeripheral& /*peripheral*/,
                                            const BleCharacteristicRef& /*characteristic*/,
                                            const BleError* /*error*/) {}
    // A notification, or the answer to a read.
    virtual void didUpdateValue(BlePeripheral& /*peripheral*/, const BleCharacteristicRef& /*characteristic*/,
                                std::span<const std::uint8_t> /*value*/, const BleError* /*error*/) {}
    virtual void didWriteValue(BlePeripheral& /*peripheral*/, const BleCharacteristicRef& /*characteristic*/,
                               const BleError* /*error*/) {}
};

} // namespace platform
