/*
 * Checks how the link finds, connects, keeps and drops a mouse, using a simulated adapter and a
 * clock the tests advance by hand. A scan leads from state 1 (searching) to 4 (peripheral taken,
 * not yet ready) and 5 (ready), while 6 means the link is down. Two ways lead to a mouse: the
 * discovery, which looks at name and advertised services, and a check repeated each second for
 * mice the system already connected. Most tests set up the peripheral, start the scan, let the
 * loop settle, and then compare state, notifications and the peripheral's own view.
 */
#include "BleTestBed.h"
#include "platform/audio/FakeSystemVolume.h"
#include "platform/input/FakeGlobalHotKeys.h"
#include "support/DeviceSimulator.h"

#include <gtest/gtest.h>

namespace {

using bletest::Bytes;
using bletest::TestBed;
using devicesim::BleFamily;
using devicesim::BleMouseSpec;
using platform::BleState;
using platform::FakeBlePeripheral;

// The regular UUIDs differ in their eighth digit alone: 1 for the service, 2 notify, 3 read, 4
// write, 5 firmware notify and 6 firmware write.
constexpr const char* kRegularService = "A8253F01-0C51-4000-B84F-1500068FB5A3";
constexpr const char* kRead = "A8253F03-0C51-4000-B84F-1500068FB5A3";
constexpr const char* kNotify = "A8253F02-0C51-4000-B84F-1500068FB5A3";
constexpr const char* kWrite = "A8253F04-0C51-4000-B84F-1500068FB5A3";
constexpr const char* kOTAWrite = "A8253F06-0C51-4000-B84F-1500068FB5A3";
constexpr const char* kOTANotify = "A8253F05-0C51-4000-B84F-1500068FB5A3";
constexpr const char* kBT52Write = "A1520002-5A21-4F05-BC7D-AF01F617B664";
constexpr const char* kBT52Read = "A1520003-5A21-4F05-BC7D-AF01F617B664";
// A UUID outside both mouse families. It has no role in the link, yet as a characteristic it still
// counts towards readiness, and as a service it shows that the service's UUID does not decide the
// family.
constexpr const char* kOther = "0000180F-0000-1000-8000-00805F9B34FB";

// The default passes the link's check for advertised services; an empty list makes the discovery
// refuse the peripheral.
platform::BleAdvertisement advertising(std::vector<std::string> services = {kRegularService}) {
    return {std::move(services)};
}

BleMouseSpec named(std::string name) {
    BleMouseSpec spec;
    spec.name = std::move(name);
    return spec;
}

// A mouse that the discovery sees but does not connect to, which leaves the connected check as the
// way to reach it.
BleMouseSpec silentAdvertisement() {
    BleMouseSpec spec;
    spec.advertisesServices = false;
    return spec;
}

struct NameCase {
    const char* name;
    bool accepted;
};

class AcceptedNameTest : public testing::TestWithParam<NameCase> {};

// The peripheral has no GATT services, so an accepted one can never become ready and stays at 4,
// while a refused one leaves the link searching at 1.
TEST_P(AcceptedNameTest, ConnectsOnlyToPartsOfTheAdvertisedNames) {
    TestBed bed;
    auto peripheral = bed.simulator.adapter().addPeripheral("P-1", GetParam().name, {}, advertising());
    bed.link().startScan();
    bed.settle();
    EXPECT_EQ(peripheral->state() != platform::BlePeripheralState::disconnected, GetParam().accepted);
    EXPECT_EQ(bed.link().stateNOW(), GetParam().accepted ? 4 : 1);
    if (GetParam().accepted) {
        EXPECT_EQ(bed.user().deviceName(), GetParam().name);
    }
}

// The match behaves like a search for the peripheral's name inside a comma-separated list of known
// names, not the reverse. That is why "Mouse,Sorvane", which spans a comma, is accepted and the
// longer "Sorvane Mouse Pro" is not. Case counts, and the empty name is refused although a plain
// substring search would find it.
INSTANTIATE_TEST_SUITE_P(Names, AcceptedNameTest,
                         testing::Values(NameCase{"Sorvane Mouse", true}, NameCase{"Sorvane KeyBoard", true},
                                         NameCase{"Mouse BT5.2", true}, NameCase{"Mouse", true},
                                         NameCase{"Sorvane", true}, NameCase{"Mouse,Sorvane", true},
                                         NameCase{"Sorvane Mouse Pro", false}, NameCase{"mouse", false},
                                         NameCase{"", false}));

// A missing name is a separate case from the empty one above, since the name is optional and must
// not be read when absent.
TEST(SVBLEManagerTest, APeripheralWithoutANameIsIgnored) {
    TestBed bed;
    auto peripheral = bed.simulator.adapter().addPeripheral("P-1", std::nullopt, {}, advertising());
    bed.link().startScan();
    bed.settle();
    EXPECT_EQ(peripheral->state(), platform::BlePeripheralState::disconnected);
}

TEST(SVBLEManagerTest, TheRegularMouseBecomesReadyAndHandsItsValuesToTheParser) {
    TestBed bed;
    auto& mouse = bed.connect();
    EXPECT_EQ(bed.link().stateNOW(), 5);
    EXPECT_TRUE(bed.user().bleConnect());
    EXPECT_EQ(bed.user().blueDeviceMac(), mouse.peripheral().identifier());
    // Type 5 is kept for the BT5.2 family, so the regular mouse must not end up with it.
    EXPECT_NE(bed.item().deviceType(), 5u);
    EXPECT_EQ(bed.link().BLEServiceWriteID(), kWrite);
    EXPECT_FALSE(bed.link().isConnectTimerRunning());
    // The link subscribes to all five characteristics, the two it writes to included.
    for (const char* uuid : {kRead, kNotify, kWrite, kOTAWrite, kOTANotify})
        EXPECT_TRUE(mouse.peripheral().isNotifying(uuid)) << uuid;

    // Set to another value first, so that the 7 below can only come from the frame.
    bed.item().setLightingEffectsSpeed(0);
    mouse.sendFrame(0x87, 0, {7});
    bed.settle();
    EXPECT_EQ(bed.item().lightingEffectsSpeed(), 7);
    EXPECT_EQ(bed.received(mouse), std::vector<std::string>{"4D 04 10 4C"});
}

// Readiness is counted per service. In the first service the write characteristic counts 1 and the
// read characteristic 2, which is this family's threshold; the regular service then starts again
// from zero.
TEST(SVBLEManagerTest, TheBT52MouseIsReadyFromItsOwnServiceAndTakesTheMicrophone) {
    TestBed bed;
    auto& adapter = bed.simulator.adapter();
    std::vector<std::string> posted;
    // The observer runs while the notification is being posted and adds one entry per post, so the
    // length of the list is the number of announcements.
    auto observer = bed.context.notificationCenter().addObserver(
        devicenote::kBleConnect,
        [&](const platform::Notification&) { posted.push_back(bed.link().BLEServiceReadID()); });
    auto peripheral = adapter.addPeripheral(
        "BT52", "Mouse BT5.2",
        {{"A1520001-5A21-4F05-BC7D-AF01F617B664", {kBT52Write, kBT52Read}}, {kRegularService, {kNotify}}},
        advertising());
    bed.link().startScan();
    bed.settle();
    EXPECT_EQ(bed.link().stateNOW(), 5);
    EXPECT_EQ(bed.item().deviceType(), 5u);
    EXPECT_TRUE(SVMouseCommandManager::sharedInstance().isFromMicData());
    EXPECT_EQ(bed.link().BLEServiceWriteID(), kBT52Write);
    // Ready once after A1520003 in the first service; the second service's notify alone counts only 1.
    EXPECT_EQ(posted.size(), 1u);
}

// One set of services with the number of kBleConnect posts it must lead to; zero means the link
// never becomes ready.
struct ReadinessCase {
    const char* name;
    std::vector<platform::FakeGattService> services;
    int posts;
};

class ReadinessTest : public testing::TestWithParam<ReadinessCase> {};

// The threshold is 5 characteristics for a regular mouse and 2 for a BT5.2 one. The characteristic
// that reaches it posts, and so does each later one in the same service, so observers of
// kBleConnect must cope with repeats.
TEST_P(ReadinessTest, PostsOncePerCharacteristicFromTheOneThatReachesTheThreshold) {
    TestBed bed;
    bed.simulator.adapter().addPeripheral("P-1", GetParam().name, GetParam().services, advertising());
    bed.link().startScan();
    bed.settle();
    EXPECT_EQ(bed.count(devicenote::kBleConnect), GetParam().posts);
    EXPECT_EQ(bed.user().bleConnect(), GetParam().posts > 0);
}

// Seven regular characteristics post at the 5th, 6th and 7th, which makes 3. Three in one service
// and two in another make 0, because the count does not carry over. The BT5.2 pair under a regular
// name makes 0 as well: the name picks the threshold, and 2 is short of 5. Under the BT5.2 name
// the pair plus one more posts at the 2nd and 3rd, which makes 2.
INSTANTIATE_TEST_SUITE_P(
    Families, ReadinessTest,
    testing::Values(
        ReadinessCase{
            "Sorvane Mouse", {{kRegularService, {kRead, kNotify, kWrite, kOTAWrite, kOTANotify}}}, 1},
        ReadinessCase{"Sorvane Mouse",
                      {{kRegularService, {kRead, kNotify, kWrite, kOTAWrite, kOTANotify, kOther, kOther}}},
                      3},
        ReadinessCase{"Sorvane Mouse",
                      {{kRegularService, {kRead, kNotify, kWrite}}, {kOther, {kOTAWrite, kOTANotify}}},
                      0},
        ReadinessCase{"Sorvane Mouse", {{kRegularService, {kBT52Read, kBT52Write}}}, 0},
        ReadinessCase{"Mouse BT5.2", {{kOther, {kBT52Read, kBT52Write, kOther}}}, 2},
        ReadinessCase{"Mouse BT5.2", {{kOther, {kBT52Read}}, {kOther, {kBT52Write}}}, 0}));

// The name alone would be accepted here. The missing services keep the link searching at 1, with
// the timer left running so that a mouse connected by the system can still be picked up.
TEST(SVBLEManagerTest, AnAdvertisementWithoutServicesRestartsTheConnectedCheckInstead) {
    TestBed bed;
    auto peripheral = bed.simulator.adapter().addPeripheral("P-1", "Sorvane Mouse", {}, {});
    bed.link().startScan();
    bed.settle();
    EXPECT_EQ(peripheral->state(), platform::BlePeripheralState::disconnected);
    EXPECT_EQ(bed.link().stateNOW(), 1);
    EXPECT_TRUE(bed.link().isConnectTimerRunning());
}

TEST(SVBLEManagerTest, TheConnectedCheckTakesAMouseTheSystemConnectedWhateverItsName) {
    TestBed bed;
    auto& mouse = bed.simulator.addMouse(named("Keyboard K7"));
    mouse.peripheral().setConnectedToSystem(true);
    bed.link().startScan();
    bed.settle();
    // The discovery refuses the name; the check that follows the adapter's powered-on state does not ask.
    EXPECT_EQ(bed.link().stateNOW(), 5);
    EXPECT_EQ(bed.user().deviceName(), "Keyboard K7");
    EXPECT_FALSE(bed.link().isConnectTimerRunning());
}

// The first check has already run when the mouse becomes connected to the system, so the next tick
// must find it. At 0.9 seconds the tick is still to come; 0.2 more makes 1.1 and passes it.
TEST(SVBLEManagerTest, TheConnectedCheckRunsEverySecond) {
    TestBed bed;
    auto& mouse = bed.simulator.addMouse(silentAdvertisement());
    bed.link().startScan();
    bed.settle();
    EXPECT_EQ(bed.link().stateNOW(), 1);
    mouse.peripheral().setAdvertisement({{{kRegularService}}});
    mouse.peripheral().setConnectedToSystem(true);
    bed.context.loop.advance(0.9);
    EXPECT_EQ(bed.link().stateNOW(), 1);
    bed.context.loop.advance(0.2);
    bed.settle();
    EXPECT_EQ(bed.link().stateNOW(), 5);
}

// The receiver and the Bluetooth link can both serve a mouse, and mouseIsConnect decides between
// them: while it is true the link drops what it holds and refuses to scan.
TEST(SVBLEManagerTest, AUsbReceiverWinsOverTheBluetoothLink) {
    TestBed bed;
    devicesim::DeviceSimulator usb;
    // Both services are replaced by fakes before the monitor starts, so that handling the receiver
    // does not touch the machine's own hot keys or volume.
    bed.context.setService<platform::GlobalHotKeys>(std::make_unique<platform::FakeGlobalHotKeys>());
    bed.context.setService<platform::SystemVolume>(std::make_unique<platform::FakeSystemVolume>(0.5));
    // A receiver without its mouse: the Bluetooth LE mouse is free to connect.
    HIDDevice::sharedManager().startMonitor();
    auto& receiver = usb.plugReceiver({0x248A, 0x61AB, 0x100, "S", {{0xFF91, 1}}});
    devicesim::SimulatedMouse away;
    away.connected = false;
    receiver.answerQueries(devicesim::FrameFamily::plan6, away);
    bed.context.loop.advance(4); // the receiver's poll finds its mouse gone
    // A precondition: with mouseIsConnect still true, connect() below could not scan.
    ASSERT_FALSE(bed.user().mouseIsConnect());
    auto& mouse = bed.connect();
    ASSERT_TRUE(bed.user().bleConnect());
    // A new scan creates a central, so an unchanged count at the end proves that none was started.
    const int centrals = bed.simulator.adapter().centralsCreated();

    // The receiver reports its mouse: the Bluetooth LE link goes.
    receiver.sendConnection(true);
    bed.settle();
    EXPECT_FALSE(bed.user().bleConnect());
    EXPECT_EQ(bed.count(devicenote::kBleDisConnect), 1);
    EXPECT_EQ(mouse.peripheral().state(), platform::BlePeripheralState::disconnected);
    EXPECT_EQ(bed.link().stateNOW(), 6);

    // While the receiver's mouse is there no scan starts, not even the one after the disconnection.
    bed.link().startScan();
    // Long enough to outlast the one-second delay after which the link otherwise searches again.
    bed.context.loop.advance(5);
    EXPECT_EQ(bed.link().stateNOW(), 6);
    EXPECT_FALSE(bed.link().isConnectTimerRunning());
    EXPECT_EQ(bed.simulator.adapter().centralsCreated(), centrals);
    EXPECT_FALSE(bed.simulator.adapter().isScanning());
}

// The flag changes after the scan began, so the check in startScan is already past and the
// discovery has to look at it again. Nothing was ever announced as connected, hence no
// kBleDisConnect.
TEST(SVBLEManagerTest, ADiscoveryWhileTheReceiverHoldsTheMouseStopsTheScan) {
    TestBed bed;
    bed.user().setMouseIsConnect(false);
    bed.link().startScan();
    bed.settle();
    bed.user().setMouseIsConnect(true);
    bed.simulator.addMouse();
    bed.settle();
    EXPECT_EQ(bed.link().stateNOW(), 6);
    EXPECT_FALSE(bed.simulator.adapter().isScanning());
    EXPECT_EQ(bed.count(devicenote::kBleDisConnect), 0);
}

// The flag is set by hand while no peripheral is held. Cancelling then leaves the flag alone and
// posts nothing, but it still stops the scan and the timer and moves the state to 6.
TEST(SVBLEManagerTest, DroppingWithNothingHeldStillStopsScanning) {
    TestBed bed;
    bed.link().startScan();
    bed.settle();
    bed.user().setBleConnect(true);
    bed.link().cancelPeripheralConnection();
    EXPECT_TRUE(bed.user().bleConnect());
    EXPECT_EQ(bed.count(devicenote::kBleDisConnect), 0);
    EXPECT_EQ(bed.link().stateNOW(), 6);
    EXPECT_FALSE(bed.link().isConnectTimerRunning());
}

TEST(SVBLEManagerTest, APeerDisconnectionPostsOnceAndScansAgain) {
    TestBed bed;
    auto& mouse = bed.connect();
    // Taken after the first connection, so a larger count later means a further scan.
    const int scans = bed.simulator.adapter().centralsCreated();
    bed.simulator.adapter().disconnectFromPeer(mouse.peripheralRef());
    bed.settle();
    EXPECT_EQ(bed.count(devicenote::kBleDisConnect), 1);
    // The new scan finds the mouse again straight away.
    EXPECT_GT(bed.simulator.adapter().centralsCreated(), scans);
    // The list does not contain the kBleConnect of connect() itself; the one seen here belongs to
    // the second link. The order matters to observers, which must see the loss before the new
    // link.
    EXPECT_EQ(bed.notifications,
              (std::vector<std::string>{devicenote::kBleDisConnect, devicenote::kBleConnect}));
    EXPECT_EQ(bed.link().stateNOW(), 5);
}

// No startScan is called after the power returns: the change of the adapter's state alone has to
// start the search.
TEST(SVBLEManagerTest, PoweringTheAdapterOffDropsTheLinkAndOnFindsTheMouseAgain) {
    TestBed bed;
    auto& mouse = bed.connect();
    bed.simulator.adapter().setState(BleState::poweredOff);
    bed.settle();
    EXPECT_EQ(bed.count(devicenote::kBleDisConnect), 1);
    EXPECT_EQ(bed.link().stateNOW(), 6);
    bed.simulator.adapter().setState(BleState::poweredOn);
    bed.settle();
    EXPECT_EQ(bed.link().stateNOW(), 5);
    EXPECT_EQ(mouse.peripheral().state(), platform::BlePeripheralState::connected);
}

// An unsupported adapter gives state 6 and not 1, since there is nothing to search with.
TEST(SVBLEManagerTest, WithoutAnAdapterTheLinkStaysDownQuietly) {
    TestBed bed;
    bed.simulator.adapter().setState(BleState::unsupported);
    bed.simulator.addMouse();
    bed.link().startScan();
    bed.settle();
    EXPECT_EQ(bed.link().stateNOW(), 6);
    EXPECT_FALSE(bed.user().bleConnect());
    EXPECT_TRUE(bed.notifications.empty());
}

// The first two calls come before a peripheral is held. sendOTAData reports this with false,
// sendData just drops the frame. Two entries in written() after four calls prove that the early
// frames were not queued and sent later.
TEST(SVBLEManagerTest, WritesNeedAHeldPeripheralAndTheirCharacteristic) {
    TestBed bed;
    const Bytes frame{0x4D, 0x04, 0x61, 0x4C};
    bed.link().sendData(frame);
    EXPECT_FALSE(bed.link().sendOTAData(frame));
    auto& mouse = bed.connect();
    bed.link().sendData(frame);
    EXPECT_TRUE(bed.link().sendOTAData(frame));
    const auto& written = mouse.peripheral().written();
    ASSERT_EQ(written.size(), 2u);
    EXPECT_EQ(written[0].type, platform::BleWriteType::withResponse);
    EXPECT_EQ(written[1].characteristic, kOTAWrite);
    EXPECT_EQ(written[1].type, platform::BleWriteType::withoutResponse);
}

TEST(SVBLEManagerTest, AFrameLongerThanTheConnectionCarriesIsRefusedWithALogLine) {
    TestBed bed;
    auto& mouse = bed.connect();
    mouse.peripheral().setMaximumWriteValueLength(platform::BleWriteType::withoutResponse, 20);
    // The parentheses matter: this is 133 bytes of 0x11, while braces would make a list of two
    // bytes.
    const Bytes chunk(133, 0x11);
    // A firmware frame over the limit is refused whole, not cut into pieces: 133 bytes against 20
    // gives false, one log line and nothing written.
    EXPECT_FALSE(bed.link().sendOTAData(chunk));
    EXPECT_TRUE(mouse.firmwareFrames().empty());
    ASSERT_EQ(bed.logLines.size(), 1u);
    EXPECT_NE(bed.logLines[0].find("133 bytes"), std::string::npos);
}

// After a failure the link lets go of the peripheral and waits a second in state 6 before it
// searches again. The outcome is changed within that second, so the retry succeeds: 0.9 is too
// early, 1.1 is past it.
TEST(SVBLEManagerTest, AFailedConnectionForgetsThePeripheralAndSearchesAgain) {
    TestBed bed;
    auto& mouse = bed.simulator.addMouse();
    mouse.peripheral().setConnectOutcome(FakeBlePeripheral::ConnectOutcome::fails);
    bed.link().startScan();
    bed.settle();
    EXPECT_EQ(bed.link().discoveredPeripheral(), nullptr);
    EXPECT_EQ(bed.link().stateNOW(), 6);
    // A second later the search starts over and, the mouse now answering, makes the link.
    mouse.peripheral().setConnectOutcome(FakeBlePeripheral::ConnectOutcome::connects);
    bed.context.loop.advance(0.9);
    EXPECT_EQ(bed.link().stateNOW(), 6);
    bed.context.loop.advance(0.2);
    bed.settle();
    EXPECT_EQ(bed.link().stateNOW(), 5);
}

TEST(SVBLEManagerTest, AMouseThatNeverBecomesReadyIsDroppedAfterTenSeconds) {
    TestBed bed;
    auto& adapter = bed.simulator.adapter();
    // One characteristic of the five needed, so the peripheral connects but never reaches
    // readiness.
    auto silent = adapter.addPeripheral("P-1", "Sorvane Mouse", {{kRegularService, {kRead}}}, advertising());
    bed.link().startScan();
    bed.settle();
    EXPECT_EQ(bed.link().stateNOW(), 4);
    // The limit is checked from both sides: at 9.9 seconds the peripheral is still held, at 10.1
    // it is gone. As kBleConnect was never posted, its loss is not announced either, only logged.
    bed.context.loop.advance(9.9);
    EXPECT_EQ(bed.link().discoveredPeripheral(), silent);
    bed.context.loop.advance(0.2);
    EXPECT_EQ(silent->state(), platform::BlePeripheralState::disconnected);
    EXPECT_EQ(bed.link().discoveredPeripheral(), nullptr);
    EXPECT_EQ(bed.count(devicenote::kBleDisConnect), 0);
    EXPECT_FALSE(bed.logLines.empty());
    // Scanning again a second later, it is found again: the search never dies on it.
    bed.context.loop.advance(1.0);
    bed.settle();
    EXPECT_EQ(bed.link().stateNOW(), 4);
}

TEST(SVBLEManagerTest, ALinkDroppedBeforeItWasReadyEndsWithoutAnAnnouncement) {
    TestBed bed;
    auto& mouse = bed.simulator.addMouse();
    // Without an answer the link rests at 4 with a peripheral held, which is the moment this test
    // needs.
    mouse.peripheral().setConnectOutcome(FakeBlePeripheral::ConnectOutcome::neverAnswers);
    bed.link().startScan();
    bed.settle();
    ASSERT_EQ(bed.link().stateNOW(), 4);
    bed.link().cancelPeripheralConnection();
    EXPECT_EQ(bed.count(devicenote::kBleDisConnect), 0);
    EXPECT_EQ(bed.link().discoveredPeripheral(), nullptr);
    EXPECT_EQ(bed.link().stateNOW(), 6);
}

// Replies must be compared with the held peripheral. If a stray one were accepted, the link would
// go on as if the awaited mouse had connected.
TEST(SVBLEManagerTest, AConnectionReplyForAnotherPeripheralIsNotTakenForTheOneAwaited) {
    TestBed bed;
    auto& mouse = bed.simulator.addMouse();
    mouse.peripheral().setConnectOutcome(FakeBlePeripheral::ConnectOutcome::neverAnswers);
    // Neither its name nor its empty advertisement gets past the discovery, so the scan takes the
    // mouse.
    auto givenUp = bed.simulator.adapter().addPeripheral("P-9", "Other", {}, advertising({}));
    bed.link().startScan();
    bed.settle();
    ASSERT_EQ(bed.link().discoveredPeripheral(), mouse.peripheralRef());

    // A late reply for a peripheral the link gave up earlier.
    bed.link().didConnectPeripheral(givenUp);
    bed.settle();
    EXPECT_EQ(bed.count(devicenote::kBleConnect), 0) << "the awaited mouse never connected";
    EXPECT_FALSE(bed.user().bleConnect());
    EXPECT_EQ(bed.link().stateNOW(), 4);
}

} // namespace
