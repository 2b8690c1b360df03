/*
 * Answers the peripheral interface from a script: requests update the tables at once, and the
 * answer is posted to the loop for whichever delegate is set when it runs. The usual path is
 * discoverServices, then discoverCharacteristics with one of the services it made, then
 * notifications, reads and writes by characteristic. Connection state is set from outside and is
 * checked only when a notification is delivered.
 */
#include "platform/ble/FakeBlePeripheral.h"

namespace platform {

// Characteristics are keyed by UUID alone, so a UUID listed under two services gives one shared
// object. Its handle joins both names: identifier P and UUID C make P/C.
FakeBlePeripheral::FakeBlePeripheral(RunLoop& loop, std::string identifier, std::optional<std::string> name,
                                     std::vector<FakeGattService> services)
    : loop_(loop), identifier_(std::move(identifier)), name_(std::move(name)), script_(std::move(services)) {
    // Every characteristic object exists once, so a notification and a discovery hand over the same one.
    for (std::size_t s = 0; s < script_.size(); ++s)
        for (const auto& uuid : script_[s].characteristics)
            if (!characteristics_.count(uuid))
                characteristics_[uuid] = std::make_shared<BleCharacteristic>(uuid, identifier_ + "/" + uuid);
}

void FakeBlePeripheral::deliver(std::function<void(BlePeripheralDelegate&, BlePeripheral&)> fn) {
    // The weak reference requires that the peripheral is owned by a shared pointer; otherwise it
    // is empty and nothing is delivered.
    loop_.post([weak = weak_from_this(), fn = std::move(fn)] {
        auto self = weak.lock();
        if (self && self->delegate_) fn(*self->delegate_, *self);
    });
}

BleCharacteristicRef FakeBlePeripheral::characteristic(const std::string& uuid) const {
    auto it = characteristics_.find(uuid);
    // Null for a UUID that the script does not contain.
    return it == characteristics_.end() ? nullptr : it->second;
}

void FakeBlePeripheral::discoverServices() {
    // Each discovery makes new service objects, in the script's order, so an index into
    // discovered_ is also one into script_. Services from an earlier discovery no longer match.
    discovered_.clear();
    for (std::size_t s = 0; s < script_.size(); ++s)
        discovered_.push_back(
            std::make_shared<BleService>(script_[s].uuid, identifier_ + "/service" + std::to_string(s)));
    deliver([](BlePeripheralDelegate& delegate, BlePeripheral& self) {
        delegate.didDiscoverServices(self, nullptr);
    });
}

void FakeBlePeripheral::discoverCharacteristics(const BleServiceRef& service) {
    for (std::size_t s = 0; s < discovered_.size(); ++s) {
        // Compared by pointer, not by UUID. A service from an earlier discovery gets no new list,
        // yet the delegate still hears of success below.
        if (discovered_[s] != service) continue;
        std::vector<BleCharacteristicRef> list;
        for (const auto& uuid : script_[s].characteristics)
            list.push_back(characteristic(uuid));
        service->setCharacteristics(std::move(list));
    }
    deliver([service](BlePeripheralDelegate& delegate, BlePeripheral& self) {
        delegate.didDiscoverCharacteristics(self, service, nullptr);
    });
}

void FakeBlePeripheral::setNotifyValue(bool enabled, const BleCharacteristicRef& characteristic) {
    // In force at once, before the delegate hears of it, so a notification that runs ahead of that
    // callback already passes.
    notifying_[characteristic->uuid()] = enabled;
    deliver([characteristic](BlePeripheralDelegate& delegate, BlePeripheral& self) {
        delegate.didUpdateNotificationState(self, characteristic, nullptr);
    });
}

void FakeBlePeripheral::readValue(const BleCharacteristicRef& characteristic) {
    // The value is fixed now, not when the loop answers, so a later setValue does not alter this
    // read. A characteristic with no value set reads as empty bytes without an error.
    deliver([characteristic, value = values_[characteristic->uuid()]](BlePeripheralDelegate& delegate,
                                                                      BlePeripheral& self) {
        delegate.didUpdateValue(self, characteristic, value, nullptr);
    });
}

void FakeBlePeripheral::writeValue(std::span<const std::uint8_t> value,
                                   const BleCharacteristicRef& characteristic, BleWriteType type) {
    // The bytes are copied because the span belongs to the caller. Writes are recorded in any
    // connection state and at any length; the maximum is reported but not enforced.
    written_.push_back({characteristic->uuid(), {value.begin(), value.end()}, type});
    if (type == BleWriteType::withResponse)
        deliver([characteristic](BlePeripheralDelegate& delegate, BlePeripheral& self) {
            delegate.didWriteValue(self, characteristic, nullptr);
        });
    // Runs inside writeValue itself, so a simulated device reacts before the posted didWriteValue
    // arrives.
    if (writeObserver_) writeObserver_(written_.back());
}

std::size_t FakeBlePeripheral::maximumWriteValueLength(BleWriteType type) const {
    return type == BleWriteType::withResponse ? maxWithResponse_ : maxWithoutResponse_;
}

void FakeBlePeripheral::setMaximumWriteValueLength(BleWriteType type, std::size_t length) {
    (type == BleWriteType::withResponse ? maxWithResponse_ : maxWithoutResponse_) = length;
}

void FakeBlePeripheral::setValue(const std::string& characteristic, std::vector<std::uint8_t> value) {
    values_[characteristic] = std::move(value);
}

void FakeBlePeripheral::notify(const std::string& uuid, std::vector<std::uint8_t> value) {
    loop_.post([weak = weak_from_this(), uuid, value = std::move(value)] {
        auto self = weak.lock();
        // Judged on delivery: a notification queued just before a disconnection is lost, and one
        // queued just before notifications are turned on arrives.
        if (!self || !self->delegate_ || self->state_ != BlePeripheralState::connected ||
            !self->isNotifying(uuid))
            return;
        self->delegate_->didUpdateValue(*self, self->characteristic(uuid), value, nullptr);
    });
}

bool FakeBlePeripheral::isNotifying(const std::string& characteristic) const {
    auto it = notifying_.find(characteristic);
    return it != notifying_.end() && it->second;
}

} // namespace platform
