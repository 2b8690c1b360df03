/*
 * Runs BluezAdapter against a mocked BlueZ on D-Bus and checks what reaches the app's delegates
 * and which calls reach the bus. The fixture exports one mouse with a service and a
 * characteristic, and the Recorder notes the reports of central and peripheral. The helpers build
 * on one another: start waits for the adapter's state, connectMouse scans and connects,
 * notifyCharacteristic goes on to services and characteristics. Answers arrive through the run
 * loop, so a test pumps it until the expected report is there. The mouse is exported before the
 * adapter is created.
 */
#include "platform/ble/linux/BluezAdapter.h"

#include "platform/foundation/Log.h"
#include "platform/runloop/ManualRunLoop.h"
#include "support/MockBluez.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using bluezmock::MockBluez;
using bluezmock::Properties;
using Method = sdbus::Struct<std::string, std::string, std::string, std::string>;

constexpr const char* kGattService = "org.bluez.GattService1";
constexpr const char* kGattCharacteristic = "org.bluez.GattCharacteristic1";
// Lower case, as the mock exports them. The adapter reports UUIDs in upper case, which is why the
// expected values below are spelled that way.
constexpr const char* kService = "a8253f01-0c51-4000-b84f-1500068fb5a3";
constexpr const char* kNotify = "a8253f02-0c51-4000-b84f-1500068fb5a3";

// A text option of an a{sv} argument.
std::string option(const sdbus::Variant& options, const std::string& name) {
    // A missing option or one that is not text throws here, which fails the test instead of
    // comparing an empty string.
    return options.get<Properties>().at(name).get<std::string>();
}
// The options are WriteValue's second argument, after the bytes.
std::string writeType(const std::vector<sdbus::Variant>& call) {
    return option(call.at(1), "type");
}

// Hears everything the central and the peripheral report.
struct Recorder : platform::BleCentralDelegate, platform::BlePeripheralDelegate {
    std::vector<platform::BleState> states;
    std::vector<std::pair<platform::BlePeripheralRef, platform::BleAdvertisement>> discovered;
    std::vector<platform::BlePeripheralRef> connected;
    // An entry is the error's text, or empty when the failure came without an error.
    std::vector<std::string> failures;
    int servicesFound = 0;
    std::vector<platform::BleServiceRef> characteristicsFound;
    std::vector<std::string> notifying;
    std::vector<std::vector<std::uint8_t>> values;

    void centralDidUpdateState(platform::BleState state) override { states.push_back(state); }
    void didDiscoverPeripheral(const platform::BlePeripheralRef& p,
                               const platform::BleAdvertisement& a) override {
        discovered.emplace_back(p, a);
    }
    void didConnectPeripheral(const platform::BlePeripheralRef& p) override { connected.push_back(p); }
    void didDisconnectPeripheral(const platform::BlePeripheralRef&, const platform::BleError* e) override {
        // A null error is kept as an empty string. The tests rely on the difference: a
        // disconnection the app asked for has no error, a lost link has one.
        disconnected.push_back(e ? e->message : "");
    }
    std::vector<std::string> disconnected;
    void didFailToConnectPeripheral(const platform::BlePeripheralRef&, const platform::BleError* e) override {
        failures.push_back(e ? e->message : "");
    }
    void didDiscoverServices(platform::BlePeripheral&, const platform::BleError*) override {
        ++servicesFound;
    }
    void didDiscoverCharacteristics(platform::BlePeripheral&, const platform::BleServiceRef& s,
                                    const platform::BleError*) override {
        characteristicsFound.push_back(s);
    }
    void didUpdateNotificationState(platform::BlePeripheral&, const platform::BleCharacteristicRef& c,
                                    const platform::BleError* e) override {
        // A failed subscription is recorded with a prefix, so it can never equal the UUID that the
        // tests compare the first entry with.
        notifying.push_back(e ? "error: " + e->message : c->uuid());
    }
    void didUpdateValue(platform::BlePeripheral&, const platform::BleCharacteristicRef&,
                        std::span<const std::uint8_t> value, const platform::BleError*) override {
        // The span does not own its bytes, so they are copied for the checks made after the
        // callback has returned.
        values.emplace_back(value.begin(), value.end());
    }
};

class BluezAdapterTest : public testing::Test {
protected:
    void SetUp() override {
        if (!MockBluez::available()) GTEST_SKIP() << "python3-dbusmock is not installed";
        mock = std::make_unique<MockBluez>();
        // An ASSERT in SetUp keeps the test body from running, so no test starts on a mock that
        // did not come up.
        ASSERT_EQ(mock->error(), "");
    }
    // Taken down from the user to the used: the central came from the adapter, and the adapter
    // talks to the mock's bus. Resetting them here also ends both before the recorder, which the
    // default order of destruction would remove first.
    void TearDown() override {
        central.reset();
        adapter.reset();
        mock.reset();
    }
    // Waits at most 10 s for the condition and returns false when it was not met, so callers have
    // to check the result.
    bool pump(const std::function<bool()>& done) { return loop.pumpUntil(done, 10.0); }

    // A mouse's LE device with one command service and its notify characteristic, as BlueZ exports it.
    // `readAlsoNotifies`: a read sets the value as BlueZ does; `acquires`: notifications come through
    // AcquireNotify's socket, which the mock's SendNotification writes to.
    std::string addMouse(bool readAlsoNotifies = false, bool acquires = false) {
        device = mock->addDevice("hci0", "AA:BB:CC:DD:EE:01", "Sorvane Mouse");
        // The service UUID on the device itself is what the advertisement and the search among
        // connected devices go by; the GATT objects below matter after the connection.
        mock->update(device, "org.bluez.Device1",
                     {{"UUIDs", sdbus::Variant(std::vector<std::string>{kService})}});
        service = device + "/service0010";
        // The objects are tied together twice, by their nested paths and by the Device and Service
        // properties that point to the parent.
        mock->addObject(service, kGattService,
                        {{"UUID", sdbus::Variant(std::string(kService))},
                         {"Device", sdbus::Variant(sdbus::ObjectPath(device))},
                         {"Primary", sdbus::Variant(true)}},
                        {});
        characteristic = service + "/char0011";
        // Each Method gives a name, the input and output signatures and the Python body the mock
        // runs, where ret is the reply. StartNotify turns Notifying on, as a subscription would.
        // AcquireNotify either hands over one end of a socket pair or raises NotSupported, and in
        // the second case the adapter has to fall back on StartNotify.
        mock->addObject(
            characteristic, kGattCharacteristic,
            {{"UUID", sdbus::Variant(std::string(kNotify))},
             {"Service", sdbus::Variant(sdbus::ObjectPath(service))},
             {"Value", sdbus::Variant(std::vector<std::uint8_t>{})},
             {"Notifying", sdbus::Variant(false)},
             {"MTU", sdbus::Variant(std::uint16_t{185})},
             {"Flags",
              sdbus::Variant(std::vector<std::string>{"read", "write", "write-without-response", "notify"})}},
            {Method{
                 "StartNotify", "", "",
                 "self.UpdateProperties('org.bluez.GattCharacteristic1', {'Notifying': dbus.Boolean(True)})"},
             Method{"StopNotify", "", "", ""},
             // BlueZ itself sets the value a read fetched, so it is also notified while notifications are on.
             Method{"ReadValue", "a{sv}", "ay",
                    std::string(readAlsoNotifies
                                    ? "self.UpdateProperties('org.bluez.GattCharacteristic1', "
                                      "{'Value': dbus.Array([0x4d, 0x04, 0x10, 0x4c], signature='y')}); "
                                    : "") +
                        "ret = [0x4d, 0x04, 0x10, 0x4c]"},
             Method{"WriteValue", "aya{sv}", "", ""},
             Method{"AcquireNotify", "a{sv}", "hq",
                    acquires ? "import socket\n"
                               "self.notifySocket, theirs = socket.socketpair(socket.AF_UNIX, "
                               "socket.SOCK_SEQPACKET)\n"
                               "ret = (dbus.types.UnixFd(theirs), dbus.UInt16(185))"
                             : "raise dbus.exceptions.DBusException('Not supported', "
                               "name='org.bluez.Error.NotSupported')"},
             Method{"SendNotification", "ay", "", "self.notifySocket.send(bytes(args[0]))"}});
        return device;
    }

    // The adapter and a central on it, once the adapter's state is known.
    void start() {
        adapter = std::make_unique<platform::BluezAdapter>(loop);
        // The recorder is the central's delegate from its creation, so the first state report is
        // not missed.
        central = adapter->createCentral(recorder);
        ASSERT_TRUE(pump([&] { return !recorder.states.empty(); }));
    }
    // The mouse found by a scan and connected.
    platform::BlePeripheralRef connectMouse() {
        central->scanForPeripherals();
        // An EXPECT and a return of its own, because an ASSERT cannot be used in a function that
        // returns a value.
        EXPECT_TRUE(pump([&] { return !recorder.discovered.empty(); }));
        if (recorder.discovered.empty()) return nullptr;
        auto peripheral = recorder.discovered.front().first;
        central->connect(peripheral);
        // Waits for either outcome, so a refused connection ends the wait at once. The peripheral
        // is returned in both cases; a caller that needs the link has to look at the failures.
        EXPECT_TRUE(pump([&] { return !recorder.connected.empty() || !recorder.failures.empty(); }));
        return peripheral;
    }

    // The mouse of `addMouse` connected, its services resolved and its characteristics found: its notify
    // characteristic (none when a step failed), the peripheral reporting to the recorder.
    platform::BleCharacteristicRef notifyCharacteristic(platform::BlePeripheralRef& peripheral) {
        peripheral = connectMouse();
        if (!peripheral) return nullptr;
        // Set before discovery starts, since the results are reported to the peripheral's delegate
        // and not returned.
        peripheral->setDelegate(&recorder);
        peripheral->discoverServices();
        // Set after the request, so discoverServices has to wait for BlueZ to finish resolving and
        // cannot answer from what it already knows.
        mock->update(device, "org.bluez.Device1", {{"ServicesResolved", sdbus::Variant(true)}});
        if (!pump([&] { return recorder.servicesFound > 0; })) return nullptr;
        peripheral->discoverCharacteristics(peripheral->services().front());
        if (!pump([&] { return !recorder.characteristicsFound.empty(); })) return nullptr;
        // The mouse has one service with one characteristic, so the first of each is the right
        // one.
        return peripheral->services().front()->characteristics().front();
    }

    // Declared first, so it outlives the adapter, which keeps using it until it is destroyed.
    platform::ManualRunLoop loop;
    std::unique_ptr<MockBluez> mock;
    std::unique_ptr<platform::BluezAdapter> adapter;
    std::unique_ptr<platform::BleCentral> central;
    Recorder recorder;
    std::string device;
    std::string service;
    std::string characteristic;
};

TEST_F(BluezAdapterTest, DiscoversConnectsAndHearsANotification) {
    const std::string adapterPath = mock->addAdapter("hci0");
    addMouse();
    adapter = std::make_unique<platform::BluezAdapter>(loop);
    central = adapter->createCentral(recorder);
    ASSERT_TRUE(pump([&] { return !recorder.states.empty(); }));
    EXPECT_EQ(recorder.states.back(), platform::BleState::poweredOn);

    central->scanForPeripherals();
    // Waits for the report and the bus call together: the mouse is known before the scan, so its
    // report alone would not show that StartDiscovery has reached the mock, whose call log is read
    // below.
    ASSERT_TRUE(pump(
        [&] { return !recorder.discovered.empty() && !mock->calls(adapterPath, "StartDiscovery").empty(); }));
    const auto& [peripheral, advertisement] = recorder.discovered.front();
    EXPECT_EQ(peripheral->name(), "Sorvane Mouse");
    // The identifier is the device address without its colons, put behind zeros into the shape of
    // a UUID: AA:BB:CC:DD:EE:01 ends up as the last group, AABBCCDDEE01.
    EXPECT_EQ(peripheral->identifier(), "00000000-0000-0000-0000-AABBCCDDEE01");
    ASSERT_TRUE(advertisement.serviceUUIDs.has_value());
    EXPECT_EQ(advertisement.serviceUUIDs->front(), "A8253F01-0C51-4000-B84F-1500068FB5A3");
    // Only LE devices are asked for.
    const auto filters = mock->calls(adapterPath, "SetDiscoveryFilter");
    // Exactly one filter call, so the scan does not set it again for each device or report.
    ASSERT_EQ(filters.size(), 1u);
    EXPECT_EQ(option(filters[0][0], "Transport"), "le");

    central->connect(peripheral);
    ASSERT_TRUE(pump([&] { return !recorder.connected.empty() || !recorder.failures.empty(); }));
    ASSERT_TRUE(recorder.failures.empty()) << recorder.failures.front();
    EXPECT_EQ(peripheral->state(), platform::BlePeripheralState::connected);
    // The search goes by service UUID and finds the mouse now that it is connected.
    EXPECT_EQ(central->retrieveConnectedPeripherals({"A8253F01-0C51-4000-B84F-1500068FB5A3"}).size(), 1u);

    peripheral->setDelegate(&recorder);
    peripheral->discoverServices();
    mock->update(device, "org.bluez.Device1", {{"ServicesResolved", sdbus::Variant(true)}});
    ASSERT_TRUE(pump([&] { return recorder.servicesFound > 0; }));
    ASSERT_EQ(peripheral->services().size(), 1u);
    const auto commandService = peripheral->services().front();
    EXPECT_EQ(commandService->uuid(), "A8253F01-0C51-4000-B84F-1500068FB5A3");

    peripheral->discoverCharacteristics(commandService);
    ASSERT_TRUE(pump([&] { return !recorder.characteristicsFound.empty(); }));
    ASSERT_EQ(commandService->characteristics().size(), 1u);
    const auto notify = commandService->characteristics().front();
    EXPECT_EQ(notify->uuid(), "A8253F02-0C51-4000-B84F-1500068FB5A3");

    peripheral->setNotifyValue(true, notify);
    ASSERT_TRUE(pump([&] { return !recorder.notifying.empty(); }));
    // The UUID stands for success here; an error would have been recorded with its prefix.
    EXPECT_EQ(recorder.notifying.front(), notify->uuid());
    // A change of the Value property is how BlueZ delivers a notification when StartNotify was
    // used, as it was here.
    mock->update(characteristic, kGattCharacteristic,
                 {{"Value", sdbus::Variant(std::vector<std::uint8_t>{0x4D, 0x5A, 0x00, 0x4C})}});
    ASSERT_TRUE(pump([&] { return !recorder.values.empty(); }));
    EXPECT_EQ(recorder.values.front(), (std::vector<std::uint8_t>{0x4D, 0x5A, 0x00, 0x4C}));

    peripheral->readValue(notify);
    // More than one, because the notification above is already recorded. In this setup the mock's
    // read leaves the Value property alone, so the second entry can come only from the reply.
    ASSERT_TRUE(pump([&] { return recorder.values.size() > 1; }));
    EXPECT_EQ(recorder.values.back(), (std::vector<std::uint8_t>{0x4D, 0x04, 0x10, 0x4C}));

    // The negotiated MTU less the ATT header, for writes without response.
    EXPECT_EQ(peripheral->maximumWriteValueLength(platform::BleWriteType::withoutResponse), 182u);
    const std::vector<std::uint8_t> frame{0x4D, 0x04, 0x61, 0x4C};
    peripheral->writeValue(frame, notify, platform::BleWriteType::withoutResponse);
    peripheral->writeValue(frame, notify, platform::BleWriteType::withResponse);
    // Both writes have to arrive before the log is read. They are then checked by position, so the
    // adapter must also keep their order.
    ASSERT_TRUE(pump([&] { return mock->calls(characteristic, "WriteValue").size() == 2; }));
    const auto writes = mock->calls(characteristic, "WriteValue");
    EXPECT_EQ(writes[0][0].get<std::vector<std::uint8_t>>(), frame);
    EXPECT_EQ(writeType(writes[0]), "command");
    EXPECT_EQ(writeType(writes[1]), "request");

    central->stopScan();
    ASSERT_TRUE(pump([&] { return !mock->calls(adapterPath, "StopDiscovery").empty(); }));
}

// The bus and BlueZ are there, but no adapter was added. That is reported as a state, and scanning
// or searching afterwards does nothing and finds nothing.
TEST_F(BluezAdapterTest, WithoutAnAdapterTheCentralReportsUnsupported) {
    adapter = std::make_unique<platform::BluezAdapter>(loop);
    central = adapter->createCentral(recorder);
    ASSERT_TRUE(pump([&] { return !recorder.states.empty(); }));
    EXPECT_EQ(recorder.states.back(), platform::BleState::unsupported);
    central->scanForPeripherals();
    EXPECT_TRUE(central->retrieveConnectedPeripherals({"A8253F01-0C51-4000-B84F-1500068FB5A3"}).empty());
}

// Uses no fixture and no mock, so it also runs where python3-dbusmock is missing.
TEST(BluezAdapterNoBus, WithoutASystemBusTheCentralReportsUnsupported) {
    const char* previous = std::getenv("DBUS_SYSTEM_BUS_ADDRESS");
    // Copied at once, because the pointer from getenv may no longer be valid after setenv.
    const std::string kept = previous ? previous : "";
    ::setenv("DBUS_SYSTEM_BUS_ADDRESS", "unix:path=/nonexistent/sorvane-test-bus", 1);
    // Silences the log for the failed connection and keeps the earlier sink, which is put back
    // below.
    auto sink = platform::Log::setSink([](const std::string&) {});
    platform::ManualRunLoop loop;
    {
        // The inner scope ends the adapter and its central before the sink and the environment
        // variable are restored.
        platform::BluezAdapter adapter(loop);
        Recorder recorder;
        auto central = adapter.createCentral(recorder);
        // No waiting is needed: without a bus there is no answer to wait for, and the state is
        // already queued on the loop.
        loop.runUntilIdle();
        // One report exactly; repeated attempts to reach the bus must not announce the same state
        // again.
        ASSERT_EQ(recorder.states.size(), 1u);
        EXPECT_EQ(recorder.states[0], platform::BleState::unsupported);
        central->scanForPeripherals();
        // With no bus even a null peripheral has to pass without a crash or a report.
        central->connect(nullptr);
        loop.runUntilIdle();
        EXPECT_TRUE(recorder.discovered.empty());
    }
    platform::Log::setSink(sink);
    if (previous)
        ::setenv("DBUS_SYSTEM_BUS_ADDRESS", kept.c_str(), 1);
    else
        ::unsetenv("DBUS_SYSTEM_BUS_ADDRESS");
}

TEST_F(BluezAdapterTest, AReadWhileNotifyingDeliversItsValueOnce) {
    mock->addAdapter("hci0");
    // Here the mock's read also changes the Value property, so the same bytes come twice, as the
    // reply and as a property change, and one of the two has to be held back.
    addMouse(true);
    start();
    platform::BlePeripheralRef peripheral;
    const auto notify = notifyCharacteristic(peripheral);
    ASSERT_TRUE(notify);
    peripheral->setNotifyValue(true, notify);
    ASSERT_TRUE(pump([&] { return !recorder.notifying.empty(); }));

    peripheral->readValue(notify);
    ASSERT_TRUE(pump([&] { return !recorder.values.empty(); }));
    // A later notification shows that everything before it has arrived.
    mock->update(characteristic, kGattCharacteristic,
                 {{"Value", sdbus::Variant(std::vector<std::uint8_t>{0x4D, 0x5A, 0x00, 0x4C})}});
    // The second byte tells the values apart: 0x5A for the notification, 0x04 for the read.
    ASSERT_TRUE(
        pump([&] { return recorder.values.back().size() == 4 && recorder.values.back()[1] == 0x5A; }));
    // Compared as a whole list, so a doubled read value would show as a third entry.
    EXPECT_EQ(recorder.values,
              (std::vector<std::vector<std::uint8_t>>{{0x4D, 0x04, 0x10, 0x4C}, {0x4D, 0x5A, 0x00, 0x4C}}));
}

TEST_F(BluezAdapterTest, ADeviceAnnouncedByAnotherProcessIsIgnored) {
    mock->addAdapter("hci0");
    addMouse();
    start();
    central->scanForPeripherals();
    ASSERT_TRUE(pump([&] { return !recorder.discovered.empty(); }));
    const std::string injected = "/org/bluez/hci0/dev_66_66_66_66_66_66";
    // Announces a device in BlueZ's manner from a connection that is not BlueZ's. The adapter has
    // to go by the sender, since path, address and name look plausible.
    mock->injectDevice(injected, "66:66:66:66:66:66", "Sorvane Mouse");
    // BlueZ's own signal after it: once that is in, the injected one has been seen too.
    mock->update(device, "org.bluez.Device1", {{"RSSI", sdbus::Variant(std::int16_t{-50})}});
    // The changed RSSI makes the adapter report the real mouse again, which is the second entry
    // waited for.
    ASSERT_TRUE(pump([&] { return recorder.discovered.size() >= 2; }));
    EXPECT_FALSE(adapter->objects().has(injected, "org.bluez.Device1"));
    for (const auto& [peripheral, advertisement] : recorder.discovered)
        EXPECT_NE(peripheral->identifier(), "00000000-0000-0000-0000-666666666666");
}

TEST_F(BluezAdapterTest, ACallBlueZNeverAnswersFailsAfterItsTimeOut) {
    mock->addAdapter("hci0");
    addMouse();
    start();
    central->scanForPeripherals();
    ASSERT_TRUE(pump([&] { return !recorder.discovered.empty(); }));
    // Frozen after the mouse was found, so the connect call is the one left without an answer.
    mock->freeze();
    central->connect(recorder.discovered.front().first);
    // The limit is 25 s on the loop's clock. 24.9 s is just short of it, and 0.2 s more makes 25.1
    // s, so the test pins the limit closely without really waiting.
    loop.advance(24.9);
    EXPECT_TRUE(recorder.failures.empty());
    loop.advance(0.2);
    // Thawed before the assertions, so a failed one does not leave the mock frozen for the
    // teardown.
    mock->thaw();
    ASSERT_EQ(recorder.failures.size(), 1u);
    EXPECT_NE(recorder.failures[0].find("Timeout"), std::string::npos) << recorder.failures[0];
    // The late answer, once BlueZ runs again, reports nothing more.
    loop.pumpUntil([] { return false; }, 0.3);
    EXPECT_TRUE(recorder.connected.empty());
    EXPECT_EQ(recorder.failures.size(), 1u);
}

TEST_F(BluezAdapterTest, APeerLeavingIsReportedAsADisconnection) {
    mock->addAdapter("hci0");
    addMouse();
    start();
    ASSERT_TRUE(connectMouse());
    // Changed on BlueZ's side without a call from the app, as when the mouse is switched off or
    // out of reach.
    mock->update(device, "org.bluez.Device1", {{"Connected", sdbus::Variant(false)}});
    ASSERT_TRUE(pump([&] { return !recorder.disconnected.empty(); }));
    EXPECT_NE(recorder.disconnected[0], "") << "a loss the app did not ask for carries an error";
}

TEST_F(BluezAdapterTest, ABluetoothdRestartDropsEveryObjectAndReadsThemAgain) {
    mock->addAdapter("hci0");
    addMouse();
    start();
    ASSERT_TRUE(connectMouse());
    ASSERT_TRUE(mock->restart());
    // Searches the whole list and not just its end, since the next state may already have followed
    // unknown by the time the condition is checked.
    ASSERT_TRUE(pump([&] {
        return std::find(recorder.states.begin(), recorder.states.end(), platform::BleState::unknown) !=
               recorder.states.end();
    }));
    // The state after unknown comes from reading the new BlueZ's objects, and the restarted mock
    // has none.
    ASSERT_TRUE(pump([&] { return recorder.states.back() != platform::BleState::unknown; }));
    EXPECT_EQ(recorder.states.back(), platform::BleState::unsupported) << "the new BlueZ has no adapter yet";
    EXPECT_FALSE(adapter->objects().has(device, "org.bluez.Device1"));
    // Reported once, although the device object vanished and BlueZ itself went away.
    EXPECT_EQ(recorder.disconnected.size(), 1u) << "the connected mouse went with the old BlueZ";
}

TEST_F(BluezAdapterTest, LosingTheBusReportsBluetoothUnsupported) {
    mock->addAdapter("hci0");
    start();
    // Makes sure the loss is a real change of state: a central that began as unsupported would
    // pass the wait below without noticing anything.
    ASSERT_EQ(recorder.states.back(), platform::BleState::poweredOn);
    auto sink = platform::Log::setSink([](const std::string&) {});
    mock->dropBus();
    // Kept in a variable so that the log sink is restored before a failed check is reported.
    const bool told = pump([&] { return recorder.states.back() == platform::BleState::unsupported; });
    platform::Log::setSink(sink);
    EXPECT_TRUE(told);
}

// Whether dropping the app's use takes the device's link down: only one the app brought up itself
// and the desktop does not use.
struct Release {
    const char* name;
    // The name of a boolean Device1 property, which the test sets to true.
    const char* setBefore; // a Device1 flag set before the app connects ("" for none)
    bool disconnects;
};

class ReleaseTest : public BluezAdapterTest, public testing::WithParamInterface<Release> {};

TEST_P(ReleaseTest, DisconnectsOnlyALinkTheAppBroughtUpAndNoOneElseUses) {
    mock->addAdapter("hci0");
    addMouse();
    // Made a std::string so that the comparison below looks at the text and not at the pointer.
    const std::string flag = GetParam().setBefore;
    // Set before start(), so the adapter finds the flag on its first reading and does not see it
    // change later.
    if (!flag.empty()) mock->update(device, "org.bluez.Device1", {{flag, sdbus::Variant(true)}});
    start();
    platform::BlePeripheralRef peripheral;
    if (flag == "Connected") {
        // The desktop's link: found among the connected devices, as the link's 1 s check finds it.
        const auto found = central->retrieveConnectedPeripherals({"A8253F01-0C51-4000-B84F-1500068FB5A3"});
        ASSERT_EQ(found.size(), 1u);
        peripheral = found.front();
        // The device is connected already, but the app still has to ask for it: this registers its
        // use and is answered with the usual report.
        central->connect(peripheral);
        ASSERT_TRUE(pump([&] { return !recorder.connected.empty() || !recorder.failures.empty(); }));
    } else {
        peripheral = connectMouse();
    }
    ASSERT_TRUE(peripheral);
    ASSERT_TRUE(recorder.failures.empty()) << recorder.failures.front();
    central->cancelPeripheralConnection(peripheral);
    ASSERT_TRUE(pump([&] { return !recorder.disconnected.empty(); }));
    // The app is told of a disconnection in all three cases; what differs is whether BlueZ is
    // asked to drop the link.
    EXPECT_EQ(mock->calls(device, "Disconnect").size(), GetParam().disconnects ? 1u : 0u);
    EXPECT_EQ(recorder.disconnected[0], "") << "the app asked for it";
}

// In the paired case the app does bring the link up itself, and it is still kept: the pairing
// counts as use by the desktop.
INSTANTIATE_TEST_SUITE_P(Devices, ReleaseTest,
                         testing::Values(Release{"broughtUp", "", true},
                                         Release{"connectedByTheDesktop", "Connected", false},
                                         Release{"paired", "Paired", false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BluezAdapterTest, NotificationsComeThroughAcquireNotifysSocketWhereBlueZOffersIt) {
    mock->addAdapter("hci0");
    // The second argument makes AcquireNotify answer with a socket and not an error.
    addMouse(false, true);
    start();
    platform::BlePeripheralRef peripheral;
    const auto notify = notifyCharacteristic(peripheral);
    ASSERT_TRUE(notify);

    peripheral->setNotifyValue(true, notify);
    ASSERT_TRUE(pump([&] { return !recorder.notifying.empty(); }));
    EXPECT_EQ(recorder.notifying.front(), notify->uuid());
    // The socket takes the place of StartNotify. Using both could deliver a notification twice.
    EXPECT_TRUE(mock->calls(characteristic, "StartNotify").empty());
    // Two messages in a row: the socket keeps message boundaries, so they have to arrive as two
    // values of 4 bytes in this order, not as one of 8.
    mock->callWithBytes(characteristic, kGattCharacteristic, "SendNotification", {0x4D, 0x5A, 0x01, 0x4C});
    mock->callWithBytes(characteristic, kGattCharacteristic, "SendNotification", {0x4D, 0x5A, 0x02, 0x4C});
    ASSERT_TRUE(pump([&] { return recorder.values.size() == 2; }));
    EXPECT_EQ(recorder.values[0], (std::vector<std::uint8_t>{0x4D, 0x5A, 0x01, 0x4C}));
    EXPECT_EQ(recorder.values[1], (std::vector<std::uint8_t>{0x4D, 0x5A, 0x02, 0x4C}));
}

} // namespace
