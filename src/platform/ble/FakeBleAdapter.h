// The Bluetooth LE port in memory for tests: an adapter whose state the test sets and a set of scripted
// peripherals in range. Every central it makes hears of them on the run loop, as the real port reports.
#pragma once

#include "platform/ble/BleAdapter.h"
#include "platform/ble/FakeBlePeripheral.h"

#include <memory>
#include <vector>

namespace platform {

class FakeBleCentral;

class FakeBleAdapter : public BleAdapter {
public:
    explicit FakeBleAdapter(RunLoop& loop) : loop_(loop) {}

    std::unique_ptr<BleCentral> createCentral(BleCentralDelegate& delegate) override;

    BleState state() const { return state_; }
    // Every live central hears the new state.
    void setState(BleState state);

    // A peripheral comes into range; scanning centrals discover it.
    std::shared_ptr<FakeBlePeripheral> addPeripheral(std::string identifier, std::optional<std::string> name,
                                                     std::vector<FakeGattService> services,
                                                     BleAdvertisement advertisement = {});
    const std::vector<std::shared_ptr<FakeBlePeripheral>>& peripherals() const { return peripherals_; }
    // Scanning centrals discover the peripheral again (it advertised once more).
    void advertise(const std::shared_ptr<FakeBlePeripheral>& peripheral);
    // The peripheral ends the connection from its side: its central hears of the disconnection.
    void disconnectFromPeer(const std::shared_ptr<FakeBlePeripheral>& peripheral);

    int centralsCreated() const { return centralsCreated_; }
    int liveCentrals() const { return static_cast<int>(centrals_.size()); }
    // Whether any live central is scanning.
    bool isScanning() const;
    RunLoop& loop() { return loop_; }

    // Used by the fake central.
    void forget(FakeBleCentral* central);

private:
    RunLoop& loop_;
    BleState state_ = BleState::poweredOn;
    std::vector<std::shared_ptr<FakeBlePeripheral>> peripherals_;
    std::vector<FakeBleCentral*> centrals_;
    int centralsCreated_ = 0;
};

} // namespace platform
