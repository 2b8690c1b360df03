/*
 * Mirrors BlueZ's object tree in objects_ and turns its D-Bus signals into state, discovery,
 * connection and value reports. Opening the bus subscribes to the signals and then asks for the
 * whole tree; until that is answered the state is unknown. The run loop watches the bus
 * descriptor, and drain processes what has arrived, which is where signal handlers and replies
 * run. Requests go out through call, which pairs each with a time-out. Posted tasks and timers
 * hold a weak copy of alive_ to notice that the adapter is gone.
 */
#include "platform/ble/linux/BluezAdapter.h"

#include "platform/ble/linux/BluezCentral.h"
#include "platform/ble/linux/BluezPeripheral.h"
#include "platform/foundation/Log.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace platform {

namespace {

constexpr const char* kObjectManager = "org.freedesktop.DBus.ObjectManager";
// Signals are taken from bluetoothd alone: the bus resolves the name to its owner, so no other local
// process can inject objects or values.
constexpr const char* kAddedRule = "type='signal',sender='org.bluez',interface='org.freedesktop.DBus."
                                   "ObjectManager',member='InterfacesAdded'";
constexpr const char* kRemovedRule = "type='signal',sender='org.bluez',interface='org.freedesktop.DBus."
                                     "ObjectManager',member='InterfacesRemoved'";
// The path namespace limits this to objects at or below /org/bluez.
constexpr const char* kChangedRule = "type='signal',sender='org.bluez',interface='org.freedesktop.DBus."
                                     "Properties',member='PropertiesChanged',path_namespace='/org/bluez'";
// The bus daemon itself sends this signal, hence the other sender; arg0 keeps out the owner
// changes of every other name.
constexpr const char* kOwnerRule = "type='signal',sender='org.freedesktop.DBus',interface='org.freedesktop."
                                   "DBus',member='NameOwnerChanged',arg0='org.bluez'";
// A call BlueZ has not answered by then is not going to be: it fails, so the link never hangs on it.
constexpr double kCallTimeout = 25.0;

// Properties whose change means the device advertised again.
bool isAdvertisement(const BluezObjects::Properties& changed) {
    // One listed property is enough: a change of RSSI and Connected counts, a change of Connected
    // alone does not.
    return std::any_of(changed.begin(), changed.end(), [](const auto& entry) {
        return entry.first == "RSSI" || entry.first == "Name" || entry.first == "UUIDs" ||
               entry.first == "ManufacturerData";
    });
}

} // namespace

BluezAdapter::BluezAdapter(RunLoop& loop) : loop_(loop) {
    openBus();
}

BluezAdapter::~BluezAdapter() {
    // Goes first, so that drains and timers still waiting in the loop see the adapter as gone.
    alive_.reset();
    // The descriptor belongs to the connection, so the loop must let go of it before the
    // connection closes. Proxies and match slots refer to the connection too and are released
    // ahead of it.
    if (watch_) loop_.unwatch(watch_);
    peripherals_.clear();
    proxies_.clear();
    matches_.clear();
    connection_.reset();
}

void BluezAdapter::openBus() {
    try {
        connection_ = sdbus::createSystemBusConnection();
        // The matches are in place before refresh asks for the tree, so an object that appears in
        // between is not missed.
        matches_.push_back(
            connection_->addMatch(kAddedRule, [this](sdbus::Message& m) { interfacesAdded(m); }));
        matches_.push_back(
            connection_->addMatch(kRemovedRule, [this](sdbus::Message& m) { interfacesRemoved(m); }));
        matches_.push_back(
            connection_->addMatch(kChangedRule, [this](sdbus::Message& m) { propertiesChanged(m); }));
        matches_.push_back(connection_->addMatch(kOwnerRule, [this](sdbus::Message& m) { ownerChanged(m); }));
        watch_ = loop_.watch(connection_->getEventLoopPollData().fd, [this] { drain(); });
    } catch (const sdbus::Error& error) {
        Log::write("Bluetooth LE unavailable: no system bus (" + error.getMessage() + ")");
        // Without a bus the adapter still works as an object: state() reads unsupported and call
        // answers with an error.
        matches_.clear();
        connection_.reset();
        return;
    }
    refresh([] {});
}

void BluezAdapter::closeBus(const std::string& why) {
    Log::write("Bluetooth LE: the system bus went away (" + why + ")");
    // Not from inside the connection's own processing: the connection goes on the next turn of the loop.
    loop_.post([this, alive = std::weak_ptr<bool>(alive_)] {
        // A second failure may have queued this task twice; the later one finds no connection and
        // stops.
        if (!alive.lock() || !connection_) return;
        if (watch_) loop_.unwatch(watch_);
        watch_ = 0;
        proxies_.clear();
        matches_.clear();
        connection_.reset();
        // With the connection gone state() gives unsupported, whatever objects_ still holds.
        announceState();
    });
}

void BluezAdapter::drain() {
    // Cleared before the processing, so a call made by a handler during this drain can schedule
    // another one.
    drainPending_ = false;
    if (!connection_) return;
    try {
        // One wake-up may stand for many messages, so it goes on until nothing is pending.
        while (connection_->processPendingRequest()) {
        }
    } catch (const sdbus::Error& error) {
        closeBus(error.getMessage());
    }
}

// Processes the bus on a later turn without waiting for the descriptor, because sd-bus can hold
// messages in its own queues that the descriptor does not signal. Calls made close together share
// one drain: of three in a row, the first posts it and the other two return.
void BluezAdapter::scheduleDrain() {
    if (drainPending_) return;
    drainPending_ = true;
    loop_.post([this, alive = std::weak_ptr<bool>(alive_)] {
        if (alive.lock()) drain();
    });
}

std::unique_ptr<BleCentral> BluezAdapter::createCentral(BleCentralDelegate& delegate) {
    auto central = std::make_unique<BluezCentral>(*this, delegate);
    centrals_.push_back(central.get());
    // While the tree is still loading nothing is reported here; the central is already in
    // centrals_, so the announcement after loading reaches it.
    if (loaded_ || !connection_) central->stateChanged(state());
    return central;
}

void BluezAdapter::forget(BluezCentral* central) {
    centrals_.erase(std::remove(centrals_.begin(), centrals_.end(), central), centrals_.end());
    // Also withdraws its share in the discovery, which stops if this was the last scanner.
    setScanning(*central, false);
}

BleState BluezAdapter::state() const {
    // The order matters: no bus is unsupported, a tree not yet loaded is unknown, and only then
    // does a missing adapter mean unsupported. An adapter whose Powered property is absent counts
    // as off.
    if (!connection_) return BleState::unsupported;
    if (!loaded_) return BleState::unknown;
    const std::string path = adapterPath();
    if (path.empty()) return BleState::unsupported;
    return objects_.boolean(path, bluez::kAdapter, "Powered").value_or(false) ? BleState::poweredOn
                                                                              : BleState::poweredOff;
}

std::string BluezAdapter::adapterPath() const {
    const auto adapters = objects_.withInterface(bluez::kAdapter);
    // With several adapters the first one listed is used throughout; an empty path means there is
    // none.
    return adapters.empty() ? std::string() : adapters.front();
}

void BluezAdapter::announceState() {
    const BleState now = state();
    // Handlers may call this after any change, since equal states are dropped: an adapter property
    // other than Powered leaves poweredOn as it was and nobody is told.
    if (now == lastState_) return;
    lastState_ = now;
    for (auto* central : centrals_)
        central->stateChanged(now);
}

// The centrals share one BlueZ discovery, and only the first scanner to start and the last to stop
// reach the bus. With A and B: A starts and discovery starts, B starts and nothing is sent, A
// stops and nothing is sent, B stops and discovery stops.
void BluezAdapter::setScanning(BluezCentral& central, bool scanning) {
    const bool wasScanning = !scanners_.empty();
    // Removed before it is added again, so a central that asks twice is listed once and one stop
    // is enough.
    scanners_.erase(std::remove(scanners_.begin(), scanners_.end(), &central), scanners_.end());
    if (scanning) scanners_.push_back(&central);
    const std::string adapter = adapterPath();
    if (adapter.empty() || wasScanning == !scanners_.empty()) return;
    const auto logFailure = [](const char* what) {
        // Keeps the bare pointer, so what must be a string literal or otherwise outlive the reply.
        return [what](sdbus::MethodReply*, const BleError* error) {
            if (error) Log::write(std::string("Bluetooth LE: ") + what + " failed: " + error->message);
        };
    };
    if (!scanners_.empty()) {
        // Only LE devices: the mouse never shows up over classic Bluetooth.
        call(
            adapter, bluez::kAdapter, "SetDiscoveryFilter",
            [](sdbus::MethodCall& call) {
                std::map<std::string, sdbus::Variant> filter{
                    {"Transport", sdbus::Variant(std::string("le"))}};
                call << filter;
            },
            logFailure("the LE discovery filter"));
        // Sent straight after the filter without waiting for its answer; a refused filter is
        // logged and discovery starts all the same.
        call(adapter, bluez::kAdapter, "StartDiscovery", nullptr, logFailure("starting discovery"));
    } else {
        call(adapter, bluez::kAdapter, "StopDiscovery", nullptr, logFailure("stopping discovery"));
    }
}

std::shared_ptr<BluezPeripheral> BluezAdapter::peripheral(const std::string& devicePath) {
    // One object per device path, so every lookup gives the same pointer and signals for that path
    // reach the object the callers hold.
    auto& slot = peripherals_[devicePath];
    if (!slot) slot = std::make_shared<BluezPeripheral>(*this, devicePath, alive_);
    return slot;
}

// Needs an open connection, which it dereferences; call checks that first. A proxy is made once
// per path and reused.
sdbus::IProxy& BluezAdapter::proxy(const std::string& path) {
    auto& slot = proxies_[path];
    if (!slot) slot = sdbus::createProxy(*connection_, bluez::kService, path);
    return *slot;
}

// Sends a method call without waiting. The reply gets either an answer and a null error, or a null
// answer and an error; both pointers are good only while it runs. Arguments may be null for a
// method that takes none.
void BluezAdapter::call(const std::string& path, const char* interface, const char* method,
                        const Arguments& arguments, Reply reply) {
    const auto fail = [this, &reply](const std::string& message) {
        loop_.post([reply, message] {
            const BleError error{message};
            reply(nullptr, &error);
        });
    };
    // The error is posted rather than reported in place, so the caller's reply does not run before
    // call has returned.
    if (!connection_) return fail("no system bus");
    try {
        auto& target = proxy(path);
        auto message = target.createMethodCall(interface, method);
        if (arguments) arguments(message);
        // Exactly one of the reply and the time-out answers; the other finds the call settled.
        auto pending = std::make_shared<PendingCall>();
        pending->reply = std::move(reply);
        const std::string what = method;
        pending->timeout = loop_.after(kCallTimeout, [pending, what, alive = std::weak_ptr<bool>(alive_)] {
            // Zero marks the timer as spent, so the reply handler below does not cancel an id that
            // has already fired.
            pending->timeout = 0;
            if (!alive.lock()) return;
            // Drops the pending call, so a late answer is no longer delivered.
            pending->call.cancel();
            Log::write("Bluetooth LE: BlueZ did not answer " + what + " in time");
            settle(*pending, nullptr, BleError{"org.freedesktop.DBus.Error.Timeout: " + what + " timed out"});
        });
        pending->call = target.callMethod(
            message,
            [this, pending, what, alive = std::weak_ptr<bool>(alive_)](sdbus::MethodReply& answer,
                                                                       const sdbus::Error* error) {
                // The identifier is cleared as the timer is cancelled, so it is cancelled at most
                // once.
                if (alive.lock() && pending->timeout) loop_.cancel(std::exchange(pending->timeout, 0));
                // Reply functions unpack the message themselves, and an answer of an unexpected
                // type throws there; caught here, it costs only this reply.
                try {
                    if (error)
                        settle(*pending, nullptr, BleError{error->getName() + ": " + error->getMessage()});
                    else
                        settle(*pending, &answer, {});
                } catch (const sdbus::Error& unreadable) {
                    Log::write("Bluetooth LE: an unreadable reply to " + what + " was dropped (" +
                               unreadable.getMessage() + ")");
                }
            },
            // sd-bus's own time-out too, so the call's slot is freed even if the loop's timer never ran.
            std::chrono::microseconds(static_cast<std::int64_t>(kCallTimeout * 1e6)));
        // Gets the queued message moving on the next turn.
        scheduleDrain();
    } catch (const sdbus::Error& error) {
        fail(error.getMessage());
    }
}

void BluezAdapter::settle(PendingCall& pending, sdbus::MethodReply* answer, const BleError& error) {
    if (!pending.reply) return;
    // Taken out before it runs, so a second settle finds it empty and returns, even one made from
    // within the reply.
    const Reply reply = std::exchange(pending.reply, nullptr);
    reply(answer, answer ? nullptr : &error);
}

void BluezAdapter::ownerChanged(sdbus::Message& message) {
    try {
        // An empty before means the name had no owner, an empty after that it has none now. A
        // restart usually comes as two signals, one for each half; a direct handover fills both
        // and runs both branches below.
        std::string name, before, after;
        message >> name >> before >> after;
        if (name != bluez::kService) return;
        if (!before.empty()) {
            // bluetoothd went away: every object it exported is gone, and every link with it.
            Log::write("Bluetooth LE: BlueZ left the bus; its objects are dropped");
            // Must come before the tree is replaced, because the connected devices are looked up
            // in it.
            for (const auto& path : objects_.withInterface(bluez::kDevice))
                if (objects_.boolean(path, bluez::kDevice, "Connected").value_or(false))
                    for (auto* central : centrals_)
                        central->connectionChanged(path, false);
            objects_.replace({});
            // Makes the state unknown rather than unsupported until a new owner's tree is loaded.
            loaded_ = false;
            announceState();
        }
        // The match rules name the service, not its owner, so they stay in force and only the
        // objects need loading again.
        if (!after.empty()) refresh([] {});
    } catch (const sdbus::Error& error) {
        Log::write("Bluetooth LE: a malformed NameOwnerChanged was dropped (" + error.getMessage() + ")");
    }
}

void BluezAdapter::refresh(std::function<void()> then) {
    call("/", kObjectManager, "GetManagedObjects", nullptr,
         [this, then = std::move(then)](sdbus::MethodReply* reply, const BleError* error) {
             if (error) {
                 Log::write("Bluetooth LE: BlueZ is not answering (" + error->message + ")");
             } else {
                 BluezObjects::Managed managed;
                 *reply >> managed;
                 objects_.replace(managed);
             }
             // Set after an error as well, so the state does not stay unknown: with an empty tree
             // it becomes unsupported.
             loaded_ = true;
             announceState();
             then();
         });
}

void BluezAdapter::interfacesAdded(sdbus::Message& message) {
    try {
        sdbus::ObjectPath path;
        BluezObjects::Interfaces interfaces;
        message >> path >> interfaces;
        // Stored before anyone is told, since the state announced next is computed from objects_.
        objects_.add(path, interfaces);
        if (interfaces.count(bluez::kAdapter)) announceState();
        if (interfaces.count(bluez::kDevice))
            for (auto* central : scanners_)
                central->deviceSeen(path);
    } catch (const sdbus::Error& error) {
        Log::write("Bluetooth LE: a malformed InterfacesAdded was dropped (" + error.getMessage() + ")");
    }
}

void BluezAdapter::interfacesRemoved(sdbus::Message& message) {
    try {
        sdbus::ObjectPath path;
        std::vector<std::string> interfaces;
        message >> path >> interfaces;
        objects_.remove(path, interfaces);
        // Needs no look at which interfaces went: removing a device leaves the state equal and
        // silent, while removing the only adapter makes it unsupported.
        announceState();
    } catch (const sdbus::Error& error) {
        Log::write("Bluetooth LE: a malformed InterfacesRemoved was dropped (" + error.getMessage() + ")");
    }
}

void BluezAdapter::propertiesChanged(sdbus::Message& message) {
    try {
        // The object's path stands in the message header, not in the body read below.
        const std::string path = message.getPath();
        std::string interface;
        BluezObjects::Properties changed;
        std::vector<std::string> invalidated;
        message >> interface >> changed >> invalidated;
        // Applied first, because the checks below read the new values from objects_ instead of
        // from the signal.
        objects_.change(path, interface, changed, invalidated);
        if (interface == bluez::kAdapter) {
            announceState();
        } else if (interface == bluez::kDevice) {
            // Reported only when the signal carries Connected itself; a value that cannot be read
            // counts as disconnected.
            if (auto connected = objects_.boolean(path, bluez::kDevice, "Connected");
                changed.count("Connected"))
                for (auto* central : centrals_)
                    central->connectionChanged(path, connected.value_or(false));
            // Only the change to true is passed on. The lookup does not create an entry, so a
            // device nobody has asked for is skipped.
            if (changed.count("ServicesResolved") &&
                objects_.boolean(path, bluez::kDevice, "ServicesResolved").value_or(false))
                if (auto it = peripherals_.find(path); it != peripherals_.end())
                    it->second->servicesResolved();
            if (isAdvertisement(changed))
                for (auto* central : scanners_)
                    central->deviceSeen(path);
        } else if (interface == bluez::kGattCharacteristic && changed.count("Value")) {
            // A value that is not a byte array throws here and is dropped with the malformed
            // signals.
            const auto value = changed.at("Value").get<std::vector<std::uint8_t>>();
            // A characteristic's path begins with its device's path. The added slash keeps similar
            // names apart: /dev_1/service/char belongs to /dev_1, while /dev_12/service/char does
            // not, though it also begins with /dev_1.
            for (const auto& [devicePath, peripheral] : peripherals_)
                if (path.rfind(devicePath + "/", 0) == 0) peripheral->valueChanged(path, value);
        }
    } catch (const sdbus::Error& error) {
        Log::write("Bluetooth LE: a malformed PropertiesChanged was dropped (" + error.getMessage() + ")");
    }
}

} // namespace platform
