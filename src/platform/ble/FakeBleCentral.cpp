/*
 * Plays the central's part against the scripted adapter: requests change the peripheral's state,
 * and the outcome is posted through deliver, so a delegate callback never runs inside the call
 * that caused it. scanning_ gates discoveries, and connected_ records the links this central made
 * and decides whether a disconnection is reported. Destruction removes it from the adapter's list
 * and lets alive_ expire, which silences whatever is still queued.
 */
#include "platform/ble/FakeBleCentral.h"

#include "platform/ble/FakeBleAdapter.h"

#include <algorithm>

namespace platform {

FakeBleCentral::FakeBleCentral(FakeBleAdapter& adapter, BleCentralDelegate& delegate)
    : adapter_(adapter), delegate_(delegate) {}

FakeBleCentral::~FakeBleCentral() {
    adapter_.forget(this);
}

void FakeBleCentral::deliver(std::function<void(BleCentralDelegate&)> fn) {
    adapter_.loop().post([alive = std::weak_ptr<bool>(alive_), this, fn = std::move(fn)] {
        // The weak flag expires with the central, so a task that outlives it returns before it
        // touches delegate_.
        if (alive.lock()) fn(delegate_);
    });
}

BleState FakeBleCentral::state() const {
    return adapter_.state();
}

void FakeBleCentral::stateChanged(BleState state) {
    deliver([state](BleCentralDelegate& delegate) { delegate.centralDidUpdateState(state); });
}

void FakeBleCentral::scanForPeripherals() {
    // As on a real adapter, a scan asked for while the adapter is off finds nothing.
    if (adapter_.state() != BleState::poweredOn) return;
    scanning_ = true;
    ++scansStarted_;
    // Each call replays the peripherals already in range, so two calls in a row report every one
    // of them twice.
    for (const auto& peripheral : adapter_.peripherals())
        discover(peripheral);
}

void FakeBleCentral::discover(const std::shared_ptr<FakeBlePeripheral>& peripheral) {
    if (!scanning_) return;
    deliver([this, peripheral](BleCentralDelegate& delegate) {
        // Checked again on delivery, so stopScan also silences discoveries that were already
        // queued.
        if (scanning_) delegate.didDiscoverPeripheral(peripheral, peripheral->advertisement());
    });
}

std::vector<BlePeripheralRef>
FakeBleCentral::retrieveConnectedPeripherals(const std::vector<std::string>& services) {
    std::vector<BlePeripheralRef> found;
    if (adapter_.state() != BleState::poweredOn) return found;
    for (const auto& peripheral : adapter_.peripherals()) {
        if (!peripheral->isConnectedToSystem()) continue;
        // Offers are judged by the advertised list, not by the scripted GATT services: a connected
        // peripheral that advertises no list is not returned, nor is any when services is empty.
        const auto& advertised = peripheral->advertisement().serviceUUIDs;
        const bool offers =
            advertised && std::any_of(services.begin(), services.end(), [&](const std::string& s) {
                return std::find(advertised->begin(), advertised->end(), s) != advertised->end();
            });
        if (offers) found.push_back(peripheral);
    }
    return found;
}

bool FakeBleCentral::holds(const std::shared_ptr<FakeBlePeripheral>& peripheral) const {
    return std::find(connected_.begin(), connected_.end(), peripheral) != connected_.end();
}

void FakeBleCentral::connect(const BlePeripheralRef& reference) {
    auto peripheral = std::dynamic_pointer_cast<FakeBlePeripheral>(reference);
    if (!peripheral) return;
    peripheral->setState(BlePeripheralState::connecting);
    switch (peripheral->connectOutcome()) {
    case FakeBlePeripheral::ConnectOutcome::connects:
        deliver([this, peripheral](BleCentralDelegate& delegate) {
            // A cancel may come before the loop runs this: connect sets connecting, cancel sets
            // disconnected, and the queued task then returns without didConnectPeripheral. Two
            // connects in one turn likewise report once, as the second task finds the state
            // connected.
            if (peripheral->state() != BlePeripheralState::connecting) return;
            peripheral->setState(BlePeripheralState::connected);
            connected_.push_back(peripheral);
            delegate.didConnectPeripheral(peripheral);
        });
        return;
    case FakeBlePeripheral::ConnectOutcome::fails:
        deliver([peripheral](BleCentralDelegate& delegate) {
            peripheral->setState(BlePeripheralState::disconnected);
            const BleError error{"connection failed"};
            delegate.didFailToConnectPeripheral(peripheral, &error);
        });
        return;
    // The state stays connecting until someone cancels, which lets a test exercise a caller's own
    // time-out.
    case FakeBlePeripheral::ConnectOutcome::neverAnswers:
        return;
    }
}

void FakeBleCentral::cancelPeripheralConnection(const BlePeripheralRef& reference) {
    auto peripheral = std::dynamic_pointer_cast<FakeBlePeripheral>(reference);
    if (!peripheral) return;
    // Read before the erase below. Cancelling an attempt that has not connected yet resets the
    // state but reports no disconnection.
    const bool wasConnected = holds(peripheral);
    connected_.erase(std::remove(connected_.begin(), connected_.end(), peripheral), connected_.end());
    peripheral->setState(BlePeripheralState::disconnected);
    if (wasConnected)
        deliver([peripheral](BleCentralDelegate& delegate) {
            delegate.didDisconnectPeripheral(peripheral, nullptr);
        });
}

void FakeBleCentral::peerDisconnected(const std::shared_ptr<FakeBlePeripheral>& peripheral) {
    if (!holds(peripheral)) return;
    connected_.erase(std::remove(connected_.begin(), connected_.end(), peripheral), connected_.end());
    peripheral->setState(BlePeripheralState::disconnected);
    deliver([peripheral](BleCentralDelegate& delegate) {
        // The error tells a loss caused by the peer from a disconnection asked for here, which
        // carries null.
        const BleError error{"the peripheral disconnected"};
        delegate.didDisconnectPeripheral(peripheral, &error);
    });
}

} // namespace platform
