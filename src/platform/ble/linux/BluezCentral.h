// A central of the BlueZ backend: scans through the adapter's LE discovery, lists connected devices that
// offer a service and connects or disconnects through Device1, telling its delegate on the main loop.
#pragma once

#include "platform/ble/BleCentral.h"

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace platform {

class BluezAdapter;
class BluezPeripheral;

class BluezCentral : public BleCentral {
public:
    BluezCentral(BluezAdapter& adapter, BleCentralDelegate& delegate);
    ~BluezCentral() override;

    BleState state() const override;
    void scanForPeripherals() override;
    void stopScan() override;
    std::vector<BlePeripheralRef>
    retrieveConnectedPeripherals(const std::vector<std::string>& services) override;
    void connect(const BlePeripheralRef& peripheral) override;
    void cancelPeripheralConnection(const BlePeripheralRef& peripheral) override;

    // --- from the adapter ---
    void stateChanged(BleState state);
    // A device appeared or advertised again.
    void deviceSeen(const std::string& path);
    // Device1's Connected property changed.
    void connectionChanged(const std::string& path, bool connected);

private:
    void deliver(std::function<void(BleCentralDelegate&)> fn);
    // Whether dropping the app's use may also take the device's link down.
    bool mayDisconnect(const std::string& path) const;

    BluezAdapter& adapter_;
    BleCentralDelegate& delegate_;
    bool scanning_ = false;
    // A scan asked for before BlueZ told the adapter's state starts once it is powered on.
    bool scanWanted_ = false;
    // Devices this central connected (or is connecting), by path.
    std::set<std::string> mine_;
    // Of those, the ones whose link this central brought up (not connected before it asked).
    std::set<std::string> broughtUp_;
    std::set<std::string> cancelled_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace platform
