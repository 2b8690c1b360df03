/*
 * Holds the scripted radio world in two lists, peripherals by shared pointer and centrals by raw
 * pointer, and passes each scripted event on to the centrals. Whoever asked for a central owns it,
 * and the central takes itself off the list through forget as it is destroyed, so no pointer here
 * outlives its object. Each central decides for itself whether an event concerns it and posts the
 * outcome to its delegate.
 */
#include "platform/ble/FakeBleAdapter.h"

#include "platform/ble/FakeBleCentral.h"

#include <algorithm>

namespace platform {

std::unique_ptr<BleCentral> FakeBleAdapter::createCentral(BleCentralDelegate& delegate) {
    auto central = std::make_unique<FakeBleCentral>(*this, delegate);
    centrals_.push_back(central.get());
    ++centralsCreated_;
    // A new central tells the adapter's state once, as soon as the loop runs.
    central->stateChanged(state_);
    return central;
}

void FakeBleAdapter::setState(BleState state) {
    state_ = state;
    for (auto* central : centrals_)
        central->stateChanged(state);
}

std::shared_ptr<FakeBlePeripheral> FakeBleAdapter::addPeripheral(std::string identifier,
                                                                 std::optional<std::string> name,
                                                                 std::vector<FakeGattService> services,
                                                                 BleAdvertisement advertisement) {
    auto peripheral = std::make_shared<FakeBlePeripheral>(loop_, std::move(identifier), std::move(name),
                                                          std::move(services));
    peripheral->setAdvertisement(std::move(advertisement));
    peripherals_.push_back(peripheral);
    // Idle centrals ignore this; a scan started later still finds the peripheral, because it is
    // already in the list.
    advertise(peripheral);
    return peripheral;
}

void FakeBleAdapter::advertise(const std::shared_ptr<FakeBlePeripheral>& peripheral) {
    for (auto* central : centrals_)
        central->discover(peripheral);
}

void FakeBleAdapter::disconnectFromPeer(const std::shared_ptr<FakeBlePeripheral>& peripheral) {
    // No central is singled out here: those that do not hold the peripheral return without a
    // report.
    for (auto* central : centrals_)
        central->peerDisconnected(peripheral);
}

bool FakeBleAdapter::isScanning() const {
    return std::any_of(centrals_.begin(), centrals_.end(),
                       [](const FakeBleCentral* c) { return c->isScanning(); });
}

void FakeBleAdapter::forget(FakeBleCentral* central) {
    centrals_.erase(std::remove(centrals_.begin(), centrals_.end(), central), centrals_.end());
}

} // namespace platform
