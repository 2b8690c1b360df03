// A Bluetooth LE central: scans, lists the peripherals the computer is already connected to, connects and
// disconnects. Made by the adapter port for one delegate; it reports the adapter's state soon after it is
// made and whenever it changes. Destroying it stops its scan and its callbacks.
#pragma once

#include "platform/ble/BleCentralDelegate.h"

#include <string>
#include <vector>

namespace platform {

class BleCentral {
public:
    virtual ~BleCentral() = default;

    virtual BleState state() const = 0;
    // Every peripheral in range, with no service filter.
    virtual void scanForPeripherals() = 0;
    virtual void stopScan() = 0;
    // The peripherals connected to the computer that offer any of these services (upper-case UUID texts).
    virtual std::vector<BlePeripheralRef>
    retrieveConnectedPeripherals(const std::vector<std::string>& services) = 0;
    virtual void connect(const BlePeripheralRef& peripheral) = 0;
    virtual void cancelPeripheralConnection(const BlePeripheralRef& peripheral) = 0;
};

} // namespace platform
