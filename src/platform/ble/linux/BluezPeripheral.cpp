/*
 * Turns peripheral operations into asynchronous BlueZ calls and reads of the adapter's object
 * cache, and reports the results to the delegate. Service discovery refreshes that cache first;
 * characteristics are then looked up in it without another call. Notifications arrive through a
 * socket or, failing that, as property changes, and reads are matched against those changes so
 * that one value is not told twice. Callbacks hold the peripheral weakly and look at the delegate
 * only when they run, so `release` also silences work already under way.
 */
#include "platform/ble/linux/BluezPeripheral.h"

#include "platform/ble/linux/BluezAdapter.h"
#include "platform/ble/linux/BluezUuid.h"
#include "platform/foundation/Log.h"

#include <algorithm>
#include <unistd.h>

namespace platform {

namespace {

// The ATT header takes 3 bytes of every packet; 23 is the MTU every link starts with.
constexpr std::size_t kAttHeader = 3;
constexpr std::uint16_t kDefaultMtu = 23;
// BlueZ splits a write with response into a long write up to the attribute's limit.
constexpr std::size_t kLongWriteLimit = 512;

} // namespace

BluezPeripheral::BluezPeripheral(BluezAdapter& adapter, std::string path, std::weak_ptr<bool> adapterAlive)
    : adapter_(adapter), path_(std::move(path)), adapterAlive_(std::move(adapterAlive)) {}

std::string BluezPeripheral::identifier() const {
    // The device address in the node of a UUID text, so it stays the same from run to run.
    std::string address =
        usable() ? adapter_.objects().text(path_, bluez::kDevice, "Address").value_or("") : "";
    // Dropping the colons turns 01:23:45:67:89:10 into the twelve digits 012345678910. An unknown
    // address is filled up with zeros, so the text keeps its length.
    address.erase(std::remove(address.begin(), address.end(), ':'), address.end());
    address.resize(12, '0');
    return "00000000-0000-0000-0000-" + bluez::upperUuid(address);
}

std::optional<std::string> BluezPeripheral::name() const {
    if (!usable()) return std::nullopt;
    return adapter_.objects().text(path_, bluez::kDevice, "Name");
}

BlePeripheralState BluezPeripheral::state() const {
    // This outranks the cached Connected property: a device whose link is already up still reads
    // as connecting until its Connect call is answered.
    if (connecting_) return BlePeripheralState::connecting;
    if (usable() && adapter_.objects().boolean(path_, bluez::kDevice, "Connected").value_or(false))
        return BlePeripheralState::connected;
    return BlePeripheralState::disconnected;
}

// Posts the report instead of making it at once, so the delegate is not entered from inside the
// method it just called. `delegate_` is read when the task runs, so a report posted before
// `release` reaches no one.
void BluezPeripheral::deliver(std::function<void(BlePeripheralDelegate&, BlePeripheral&)> fn) {
    if (!usable()) return;
    adapter_.loop().post([weak = weak_from_this(), fn = std::move(fn)] {
        auto self = weak.lock();
        if (self && self->delegate_) fn(*self->delegate_, *self);
    });
}

void BluezPeripheral::discoverServices() {
    if (!usable()) return;
    // The request stays open until services are reported. If BlueZ has not resolved them when the
    // refresh ends, nothing is told here and `servicesResolved` finishes the job later.
    servicesWanted_ = true;
    adapter_.refresh([weak = weak_from_this()] {
        auto self = weak.lock();
        if (self && self->usable() &&
            self->adapter_.objects().boolean(self->path_, bluez::kDevice, "ServicesResolved").value_or(false))
            self->reportServices();
    });
}

void BluezPeripheral::servicesResolved() {
    if (!servicesWanted_) return;
    // The cache is read again first, so the report is built from the full set of services. The
    // flag is checked a second time because the refresh started by `discoverServices` may have
    // reported in the meantime.
    adapter_.refresh([weak = weak_from_this()] {
        if (auto self = weak.lock(); self && self->servicesWanted_) self->reportServices();
    });
}

void BluezPeripheral::reportServices() {
    servicesWanted_ = false;
    // Service objects are made anew on each report, whereas `characteristics_` is kept, so
    // characteristics handed out earlier stay the ones in use.
    services_.clear();
    const auto& objects = adapter_.objects();
    for (const auto& path : objects.withInterface(bluez::kGattService, "Device", path_))
        services_.push_back(std::make_shared<BleService>(
            bluez::upperUuid(objects.text(path, bluez::kGattService, "UUID").value_or("")), path));
    deliver([](BlePeripheralDelegate& delegate, BlePeripheral& self) {
        delegate.didDiscoverServices(self, nullptr);
    });
}

// Gives one shared object per path, created on first use, so a value signal carries the same
// object the app got from discovery. The UUID is read only at creation.
BleCharacteristicRef BluezPeripheral::characteristic(const std::string& path) {
    auto it = std::find_if(characteristics_.begin(), characteristics_.end(),
                           [&](const BleCharacteristicRef& c) { return c->handle() == path; });
    if (it != characteristics_.end()) return *it;
    const auto uuid = adapter_.objects().text(path, bluez::kGattCharacteristic, "UUID").value_or("");
    characteristics_.push_back(std::make_shared<BleCharacteristic>(bluez::upperUuid(uuid), path));
    return characteristics_.back();
}

void BluezPeripheral::discoverCharacteristics(const BleServiceRef& service) {
    if (!usable()) return;
    std::vector<BleCharacteristicRef> list;
    for (const auto& path :
         adapter_.objects().withInterface(bluez::kGattCharacteristic, "Service", service->handle()))
        list.push_back(characteristic(path));
    // A service with no characteristics in the cache gets an empty list, and the delegate is still
    // told.
    service->setCharacteristics(std::move(list));
    deliver([service](BlePeripheralDelegate& delegate, BlePeripheral& self) {
        delegate.didDiscoverCharacteristics(self, service, nullptr);
    });
}

void BluezPeripheral::setNotifyValue(bool enabled, const BleCharacteristicRef& characteristic) {
    if (!usable()) return;
    const std::string& path = characteristic->handle();
    if (!enabled) {
        notifying_.erase(path);
        // Erasing the entry destroys the socket object, which closes the descriptor and so ends
        // the notifications. No bus call follows, so the success is posted from here.
        if (acquired_.erase(path)) {
            deliver([characteristic](BlePeripheralDelegate& delegate, BlePeripheral& self) {
                delegate.didUpdateNotificationState(self, characteristic, nullptr);
            });
            return;
        }
        // Also taken while AcquireNotify is still unanswered; `acquired` then finds the path gone
        // from `notifying_` and closes the late socket.
        return switchNotifications(characteristic, "StopNotify");
    }
    notifying_.insert(path);
    // A socket of its own carries the values (voice among them) past the bus; where BlueZ does not offer
    // one, the values come as PropertiesChanged signals after StartNotify.
    adapter_.call(
        path, bluez::kGattCharacteristic, "AcquireNotify",
        [](sdbus::MethodCall& call) { call << std::map<std::string, sdbus::Variant>{}; },
        [weak = weak_from_this(), characteristic](sdbus::MethodReply* reply, const BleError* error) {
            auto self = weak.lock();
            if (!self) return;
            // Any failure, a time-out included, falls back to StartNotify. The delegate hears the
            // outcome of that second call, not the first error.
            if (error || !reply) return self->switchNotifications(characteristic, "StartNotify");
            sdbus::UnixFd fd;
            std::uint16_t mtu = 0;
            *reply >> fd >> mtu;
            // `release` takes the descriptor out of `fd`, whose destructor would otherwise close
            // it. From here `acquired` must either close it or give it to a socket object.
            self->acquired(characteristic, fd.release(), mtu);
        });
}

void BluezPeripheral::acquired(const BleCharacteristicRef& characteristic, int fd, std::uint16_t mtu) {
    const std::string& path = characteristic->handle();
    // Turned off again before the socket came: closing it is all that is needed.
    if (!notifying_.count(path)) {
        ::close(fd);
        return;
    }
    // A socket already held for this path is destroyed by the assignment. The handler keeps only a
    // weak pointer, since the peripheral owns the socket and a strong one would keep both alive
    // for good.
    acquired_[path] = std::make_unique<BluezNotifySocket>(
        adapter_.loop(), fd, mtu, [weak = weak_from_this(), characteristic](std::vector<std::uint8_t> value) {
            if (auto self = weak.lock())
                self->deliver([characteristic, value = std::move(value)](BlePeripheralDelegate& delegate,
                                                                         BlePeripheral& peripheral) {
                    delegate.didUpdateValue(peripheral, characteristic, value, nullptr);
                });
        });
    // Called directly because this already runs inside a reply. Values are posted, so the delegate
    // learns that notifications are on before it gets the first one.
    if (delegate_) delegate_->didUpdateNotificationState(*this, characteristic, nullptr);
}

// A failed StartNotify leaves the path in `notifying_`, so `release` still sends a StopNotify for
// it.
void BluezPeripheral::switchNotifications(const BleCharacteristicRef& characteristic, const char* method) {
    adapter_.call(characteristic->handle(), bluez::kGattCharacteristic, method, nullptr,
                  [weak = weak_from_this(), characteristic](sdbus::MethodReply*, const BleError* error) {
                      auto self = weak.lock();
                      if (self && self->delegate_)
                          self->delegate_->didUpdateNotificationState(*self, characteristic, error);
                  });
}

void BluezPeripheral::readValue(const BleCharacteristicRef& characteristic) {
    if (!usable()) return;
    // Counted before the call goes out, so a value signal that overtakes the reply finds the entry
    // and is remembered.
    ++reads_[characteristic->handle()].outstanding;
    adapter_.call(
        characteristic->handle(), bluez::kGattCharacteristic, "ReadValue",
        [](sdbus::MethodCall& call) { call << std::map<std::string, sdbus::Variant>{}; },
        [weak = weak_from_this(), characteristic](sdbus::MethodReply* reply, const BleError* error) {
            std::vector<std::uint8_t> value;
            if (reply) *reply >> value;
            auto self = weak.lock();
            if (!self) return;
            // Runs whether or not there is a delegate, because it also lowers the count of
            // outstanding reads.
            const bool echoed = self->readAnswered(characteristic->handle(), value);
            if (self->delegate_ && !echoed)
                self->delegate_->didUpdateValue(*self, characteristic, value, error);
        });
}

// Tells whether `valueChanged` already reported this value. With two reads outstanding and one
// signal carrying 5, the first reply of 5 uses up that record and returns true; a second reply of
// 5 finds none, returns false and is reported.
bool BluezPeripheral::readAnswered(const std::string& path, const std::vector<std::uint8_t>& value) {
    auto it = reads_.find(path);
    if (it == reads_.end()) return false;
    auto& notified = it->second.notified;
    const auto echo = std::find(notified.begin(), notified.end(), value);
    const bool echoed = echo != notified.end();
    if (echoed) notified.erase(echo);
    // The last reply drops the entry together with any signalled values that matched no read.
    if (--it->second.outstanding <= 0) reads_.erase(it);
    return echoed;
}

// Ends the app's use without touching the link. The loop has to run before the sets are cleared,
// as it needs both to tell bus notifications, which take a StopNotify, from socket ones.
void BluezPeripheral::release() {
    for (const auto& path : notifying_)
        if (!acquired_.count(path))
            adapter_.call(path, bluez::kGattCharacteristic, "StopNotify", nullptr,
                          [](sdbus::MethodReply*, const BleError*) {});
    // Closing an acquired socket is how its notifications stop.
    acquired_.clear();
    notifying_.clear();
    reads_.clear();
    servicesWanted_ = false;
    // Replies and posted reports still on their way test this pointer and end quietly.
    delegate_ = nullptr;
}

void BluezPeripheral::writeValue(std::span<const std::uint8_t> value,
                                 const BleCharacteristicRef& characteristic, BleWriteType type) {
    if (!usable()) return;
    // The caller's span may not outlast this method, so the call's argument function owns a copy.
    std::vector<std::uint8_t> bytes(value.begin(), value.end());
    // BlueZ sends "request" as a write the device acknowledges and "command" as one it does not.
    const std::string kind = type == BleWriteType::withResponse ? "request" : "command";
    adapter_.call(
        characteristic->handle(), bluez::kGattCharacteristic, "WriteValue",
        [bytes, kind](sdbus::MethodCall& call) {
            call << bytes << std::map<std::string, sdbus::Variant>{{"type", sdbus::Variant(kind)}};
        },
        [weak = weak_from_this(), characteristic, type](sdbus::MethodReply*, const BleError* error) {
            if (error)
                Log::write("Bluetooth LE: a write to " + characteristic->uuid() +
                           " failed: " + error->message);
            auto self = weak.lock();
            // A failed write without response shows up only in the log.
            if (type == BleWriteType::withResponse && self && self->delegate_)
                self->delegate_->didWriteValue(*self, characteristic, error);
        });
}

std::size_t BluezPeripheral::maximumWriteValueLength(BleWriteType type) const {
    if (type == BleWriteType::withResponse) return kLongWriteLimit;
    // Takes the largest MTU among the characteristics handed out so far, less the header: 247
    // gives 244. A missing MTU counts as 0 and loses to the default, so the result is at least 20.
    std::uint16_t mtu = kDefaultMtu;
    if (usable())
        for (const auto& c : characteristics_)
            mtu = std::max(
                mtu, adapter_.objects().uint16(c->handle(), bluez::kGattCharacteristic, "MTU").value_or(0));
    return mtu - kAttHeader;
}

void BluezPeripheral::valueChanged(const std::string& characteristicPath,
                                   std::span<const std::uint8_t> value) {
    // A value that changes while notifications are off is the echo of a read, which its reply reports;
    // one whose notifications come through a socket arrives there.
    if (acquired_.count(characteristicPath)) return;
    if (!adapter_.objects()
             .boolean(characteristicPath, bluez::kGattCharacteristic, "Notifying")
             .value_or(false))
        return;
    // While a read is outstanding, the value is noted so that a reply with the same bytes is not
    // reported again.
    if (auto read = reads_.find(characteristicPath); read != reads_.end())
        read->second.notified.emplace_back(value.begin(), value.end());
    auto target = characteristic(characteristicPath);
    // The bytes are copied because the report runs later, when the span may no longer be valid.
    deliver([target, bytes = std::vector<std::uint8_t>(value.begin(), value.end())](
                BlePeripheralDelegate& delegate, BlePeripheral& self) {
        delegate.didUpdateValue(self, target, bytes, nullptr);
    });
}

} // namespace platform
