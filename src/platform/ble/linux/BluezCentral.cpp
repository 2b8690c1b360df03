#include "platform/ble/linux/BluezCentral.h"

#include "platform/ble/linux/BluezAdapter.h"
#include "platform/ble/linux/BluezPeripheral.h"
#include "platform/ble/linux/BluezUuid.h"

#include <algorithm>
#include <utility>

namespace platform {

namespace {

std::vector<std::string> deviceUuids(const BluezObjects& objects, const std::string& path) {
    auto uuids = objects.texts(path, bluez::kDevice, "UUIDs");
    for (auto& uuid : uuids)
        uuid = bluez::upperUuid(uuid);
    return uuids;
}

} // namespace

BluezCentral::BluezCentral(BluezAdapter& adapter, BleCentralDelegate& delegate)
    : adapter_(adapter), delegate_(delegate) {}

BluezCentral::~BluezCentral() {
    adapter_.forget(this);
}

void BluezCentral::deliver(std::function<void(BleCentralDelegate&)> fn) {
    adapter_.loop().post([alive = std::weak_ptr<bool>(alive_), this, fn = std::move(fn)] {
        if (alive.lock()) fn(delegate_);
    });
}

BleState BluezCentral::state() const {
    return adapter_.state();
}

void BluezCentral::stateChanged(BleState state) {
    deliver([state](BleCentralDelegate& delegate) { delegate.centralDidUpdateState(state); });
    // After the state is told, so the delegate hears of the adapter before any discovery on it.
    if (state == BleState::poweredOn && std::exchange(scanWanted_, false)) scanForPeripherals();
}

void BluezCentral::scanForPeripherals() {
    if (adapter_.state() == BleState::unknown) scanWanted_ = true;
    if (adapter_.state() != BleState::poweredOn || scanning_) return;
    scanning_ = true;
    adapter_.setScanning(*this, true);
    // Devices BlueZ has heard lately (they carry a signal strength) count as seen by this scan.
    const auto& objects = adapter_.objects();
    for (const auto& path : objects.withInterface(bluez::kDevice))
        if (objects.has(path, bluez::kDevice) && objects.text(path, bluez::kDevice, "Address") &&
            objects.boolean(path, bluez::kDevice, "Connected") != true)
            deviceSeen(path);
}

void BluezCentral::stopScan() {
    scanWanted_ = false;
    if (!scanning_) return;
    scanning_ = false;
    adapter_.setScanning(*this, false);
}

void BluezCentral::deviceSeen(const std::string& path) {
    if (!scanning_) return;
    BleAdvertisement advertisement;
    if (auto uuids = deviceUuids(adapter_.objects(), path); !uuids.empty())
        advertisement.serviceUUIDs = uuids;
    auto peripheral = adapter_.peripheral(path);
    deliver([this, peripheral, advertisement](BleCentralDelegate& delegate) {
        if (scanning_) delegate.didDiscoverPeripheral(peripheral, advertisement);
    });
}

std::vector<BlePeripheralRef>
BluezCentral::retrieveConnectedPeripherals(const std::vector<std::string>& services) {
    std::vector<BlePeripheralRef> found;
    const auto& objects = adapter_.objects();
    for (const auto& path : objects.withInterface(bluez::kDevice)) {
        if (!objects.boolean(path, bluez::kDevice, "Connected").value_or(false)) continue;
        const auto uuids = deviceUuids(objects, path);
        const bool offers = std::any_of(services.begin(), services.end(), [&](const std::string& service) {
            return std::find(uuids.begin(), uuids.end(), bluez::upperUuid(service)) != uuids.end();
        });
        if (offers) found.push_back(adapter_.peripheral(path));
    }
    return found;
}

void BluezCentral::connect(const BlePeripheralRef& reference) {
    auto peripheral = std::dynamic_pointer_cast<BluezPeripheral>(reference);
    if (!peripheral) return;
    const std::string path = peripheral->path();
    mine_.insert(path);
    cancelled_.erase(path);
    // A device the desktop connected already (the mouse as its pointer) is only borrowed: the app never
    // takes that link down.
    if (adapter_.objects().boolean(path, bluez::kDevice, "Connected").value_or(false))
        broughtUp_.erase(path);
    else
        broughtUp_.insert(path);
    peripheral->setConnecting(true);
    adapter_.call(
        path, bluez::kDevice, "Connect", nullptr,
        [this, alive = std::weak_ptr<bool>(alive_), peripheral](sdbus::MethodReply*, const BleError* error) {
            peripheral->setConnecting(false);
            if (!alive.lock()) return;
            // A device the system connected already is as good as one connected now.
            const bool connected = !error || error->message.find("AlreadyConnected") != std::string::npos;
            if (connected) {
                delegate_.didConnectPeripheral(peripheral);
            } else {
                mine_.erase(peripheral->path());
                broughtUp_.erase(peripheral->path());
                delegate_.didFailToConnectPeripheral(peripheral, error);
            }
        });
}

void BluezCentral::cancelPeripheralConnection(const BlePeripheralRef& reference) {
    auto peripheral = std::dynamic_pointer_cast<BluezPeripheral>(reference);
    if (!peripheral || !mine_.count(peripheral->path())) return;
    const std::string path = peripheral->path();
    // The app's use ends here: its notifications stop and the peripheral reports to no one.
    peripheral->release();
    if (!mayDisconnect(path)) {
        mine_.erase(path);
        broughtUp_.erase(path);
        deliver([reference](BleCentralDelegate& delegate) {
            delegate.didDisconnectPeripheral(reference, nullptr);
        });
        return;
    }
    cancelled_.insert(path);
    adapter_.call(path, bluez::kDevice, "Disconnect", nullptr, [](sdbus::MethodReply*, const BleError*) {});
}

bool BluezCentral::mayDisconnect(const std::string& path) const {
    // Only a link this app brought up, and one the desktop has no use for: a paired mouse, or one the
    // input service drives as a pointer, keeps its link.
    const auto& objects = adapter_.objects();
    return broughtUp_.count(path) && !objects.boolean(path, bluez::kDevice, "Paired").value_or(false) &&
           !objects.has(path, bluez::kInput);
}

void BluezCentral::connectionChanged(const std::string& path, bool connected) {
    if (connected || !mine_.count(path)) return;
    mine_.erase(path);
    broughtUp_.erase(path);
    const bool ours = cancelled_.erase(path) != 0;
    auto peripheral = adapter_.peripheral(path);
    deliver([peripheral, ours](BleCentralDelegate& delegate) {
        const BleError error{"the peripheral disconnected"};
        delegate.didDisconnectPeripheral(peripheral, ours ? nullptr : &error);
    });
}

} // namespace platform
