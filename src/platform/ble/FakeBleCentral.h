// A central of the fake Bluetooth LE port: scans the adapter's scripted peripherals and connects to them,
// delivering every result to its delegate on the run loop while it lives.
#pragma once

#include "platform/ble/BleCentral.h"
#include "platform/ble/FakeBlePeripheral.h"

#include <functional>
#include <memory>

namespace platform {

class FakeBleAdapter;

class FakeBleCentral : public BleCentral {
public:
    FakeBleCentral(FakeBleAdapter& adapter, BleCentralDelegate& delegate);
    ~FakeBleCentral() override;

    BleState state() const override;
    void scanForPeripherals() override;
    void stopScan() override { scanning_ = false; }
    std::vector<BlePeripheralRef>
    retrieveConnectedPeripherals(const std::vector<std::string>& services) override;
    void connect(const BlePeripheralRef& peripheral) override;
    void cancelPeripheralConnection(const BlePeripheralRef& peripheral) override;

    bool isScanning() const { return scanning_; }
    int scansStarted() const { return scansStarted_; }

    // Used by the fake adapter.
    void stateChanged(BleState state);
    void discover(const std::shared_ptr<FakeBlePeripheral>& peripheral);
    void peerDisconnected(const std::shared_ptr<FakeBlePeripheral>& peripheral);

private:
    // Runs fn on the loop unless this central is gone by then.
    void deliver(std::function<void(BleCentralDelegate&)> fn);
    bool holds(const std::shared_ptr<FakeBlePeripheral>& peripheral) const;

    FakeBleAdapter& adapter_;
    BleCentralDelegate& delegate_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    bool scanning_ = false;
    int scansStarted_ = 0;
    std::vector<std::shared_ptr<FakeBlePeripheral>> connected_;
};

} // namespace platform
