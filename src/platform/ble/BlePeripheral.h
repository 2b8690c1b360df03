// One Bluetooth LE peripheral as the central sees it: identity, name, connection state, the discovery of
// its services and characteristics, notifications, reads and writes. Results reach the delegate on the
// main run loop.
#pragma once

#include "platform/ble/BlePeripheralDelegate.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

class BlePeripheral {
public:
    virtual ~BlePeripheral() = default;

    // A UUID text that stays the same for this peripheral.
    virtual std::string identifier() const = 0;
    // The advertised name; absent when the peripheral has not told one.
    virtual std::optional<std::string> name() const = 0;
    virtual BlePeripheralState state() const = 0;

    // The delegate is not owned; whoever sets it clears it (null) before it goes away.
    virtual void setDelegate(BlePeripheralDelegate* delegate) = 0;
    virtual void discoverServices() = 0;
    virtual void discoverCharacteristics(const BleServiceRef& service) = 0;
    virtual std::vector<BleServiceRef> services() const = 0;
    virtual void setNotifyValue(bool enabled, const BleCharacteristicRef& characteristic) = 0;
    virtual void readValue(const BleCharacteristicRef& characteristic) = 0;
    virtual void writeValue(std::span<const std::uint8_t> value, const BleCharacteristicRef& characteristic,
                            BleWriteType type) = 0;
    // The longest value one write of this kind carries in one piece on the current connection.
    virtual std::size_t maximumWriteValueLength(BleWriteType type) const = 0;
};

using BlePeripheralRef = std::shared_ptr<BlePeripheral>;

} // namespace platform
