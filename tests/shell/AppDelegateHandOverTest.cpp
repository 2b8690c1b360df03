// The hand-over of the mouse between the receiver and Bluetooth LE, with the real links and the app's
// observers of their notifications, on the device simulator's HID and Bluetooth LE fakes.
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "device/ble/SVBLEManager.h"
#include "device/usb/HIDDevice.h"
#include "platform/audio/FakeAudioDevices.h"
#include "platform/audio/FakeSystemVolume.h"
#include "platform/input/FakeEventMonitorPort.h"
#include "platform/input/FakeGlobalHotKeys.h"
#include "shell/AppDelegate.h"
#include "shell/ShellTestBed.h"
#include "support/BleDeviceSimulator.h"
#include "support/DeviceSimulator.h"
#include "support/TestContext.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <iostream>

namespace {

// A bed with the real links on simulated devices, which records the connection notifications in
// the order they arrive. The order of members matters: the context must exist before the fakes are
// put into it, and the observers are destroyed before the list they write to.
struct HandOver {
    shelltest::CrashHandlersKept crashHandlers;
    platform::TestContext context;
    // Start-up builds the status item, so a window server is needed.
    ui::headless::UiDriver ui;
    devicesim::DeviceSimulator usb;
    devicesim::BleDeviceSimulator ble;
    platform::FakeAudioDevices& audio =
        context.setService<platform::AudioDevices>(std::make_unique<platform::FakeAudioDevices>());
    platform::FakeGlobalHotKeys& hotKeys =
        context.setService<platform::GlobalHotKeys>(std::make_unique<platform::FakeGlobalHotKeys>());
    platform::FakeSystemVolume& volume =
        context.setService<platform::SystemVolume>(std::make_unique<platform::FakeSystemVolume>(0.5));
    // Start-up starts the key-action runner's button monitors.
    platform::FakeEventMonitorPort& monitors =
        context.setService<platform::EventMonitorPort>(std::make_unique<platform::FakeEventMonitorPort>());
    std::vector<std::string> notifications;
    platform::ObserverBag observers;

    // Listens from construction, so the record also covers what happens during start(). The
    // lambdas hold `this`, so a bed must stay where it was made.
    HandOver() {
        for (const char* name : {devicenote::kUSBInsert, devicenote::kUSBRemove, devicenote::kBleConnect,
                                 devicenote::kBleDisConnect})
            observers.add(context.notificationCenter().addObserver(
                name, [this](const platform::Notification& n) { notifications.push_back(n.name); }));
    }
    // Runs start-up and then everything it left on the loop, so a test sees a settled state.
    void start() {
        AppDelegate::sharedInstance().configData();
        settle();
    }
    void settle() { context.loop.runUntilIdle(); }
    std::size_t count(const char* name) const {
        return static_cast<std::size_t>(std::count(notifications.begin(), notifications.end(), name));
    }
    SVUserInfoData& user() { return SVUserInfoData::sharedInstance(); }
    SVBLEManager& link() { return SVBLEManager::sharedInstance(); }
    // A chip-plan-6 receiver on its vendor interface.
    devicesim::SimulatedReceiver& plugReceiver() {
        // Settles before returning, so the links have already reacted to the new receiver. The
        // reference is to the simulator's own object.
        auto& receiver = usb.plugReceiver({0x248A, 0x60AB, 0x100, "S", {{0xFF91, 1}}});
        settle();
        return receiver;
    }
};

TEST(AppDelegateHandOver, AReceiverPluggedWhileTheMouseConnectsOverBluetoothIsOpenedOnce) {
    HandOver bed;
    auto& mouse = bed.ble.addMouse();
    // Set before start(), because start-up begins the search that finds this mouse.
    mouse.peripheral().setConnectOutcome(platform::FakeBlePeripheral::ConnectOutcome::neverAnswers);
    bed.start();
    // State 4 is the link while its connection attempt is unanswered; the ready link in the next
    // test is in state 5.
    ASSERT_EQ(bed.link().stateNOW(), 4);
    // Drops what start-up announced, so the counts below cover the receiver's arrival alone.
    bed.notifications.clear();

    bed.plugReceiver();
    EXPECT_EQ(bed.count(devicenote::kBleDisConnect), 0u)
        << "a link that never became ready was never announced";
    EXPECT_EQ(bed.count(devicenote::kUSBInsert), 1u) << "opened once, not again from inside its own open";
    EXPECT_EQ(bed.user().chipPlan(), 6) << "the receiver's chip plan stays";
    EXPECT_TRUE(bed.user().usbConnect());
    // The pending attempt is given up: the link no longer holds the mouse it had found.
    EXPECT_EQ(bed.link().discoveredPeripheral(), nullptr);
    EXPECT_NE(bed.link().stateNOW(), 1)
        << "the Bluetooth LE search stays off while the receiver holds the mouse";
}

TEST(AppDelegateHandOver, AReceiverPluggedWhileTheBluetoothLinkIsReadyWaitsUntilItEnds) {
    HandOver bed;
    auto& mouse = bed.ble.addMouse();
    bed.start();
    ASSERT_EQ(bed.link().stateNOW(), 5);
    // Chip plan 2 belongs to the Bluetooth mouse and 6 to this receiver, so the number shows who
    // has the mouse at each stage.
    ASSERT_EQ(bed.user().chipPlan(), 2);
    bed.notifications.clear();

    auto& receiver = bed.plugReceiver();
    EXPECT_TRUE(bed.notifications.empty()) << "the ready link keeps the mouse";
    // The receiver is not even tried while the link is ready; a try that failed would count here
    // as well.
    EXPECT_EQ(receiver.interface(0).openAttempts(), 0);
    EXPECT_TRUE(bed.user().bleConnect());

    // The mouse goes away over Bluetooth LE (and out of reach): the receiver takes over, once.
    mouse.peripheral().setConnectOutcome(platform::FakeBlePeripheral::ConnectOutcome::fails);
    // The outcome was changed first. Otherwise a new search could connect the mouse again and keep
    // the receiver waiting.
    bed.ble.adapter().disconnectFromPeer(mouse.peripheralRef());
    bed.settle();
    for (auto& n : bed.notifications)
        std::cerr << "N " << n << "\n";
    EXPECT_EQ(bed.count(devicenote::kBleDisConnect), 1u);
    EXPECT_EQ(bed.count(devicenote::kUSBInsert), 1u);
    EXPECT_TRUE(bed.user().usbConnect());
    EXPECT_EQ(bed.user().chipPlan(), 6);
}

TEST(AppDelegateHandOver, ABluetoothLinkReadyWhileAReceiverWithoutItsMouseIsOpenTakesTheMouseOnce) {
    HandOver bed;
    // Plugged in before start-up, so the receiver is already there when the app starts.
    auto& receiver = bed.plugReceiver();
    bed.start();
    // Two separate facts: usbConnect tells that the receiver is open, mouseIsConnect that a mouse
    // is behind it. This test needs the first without the second.
    ASSERT_TRUE(bed.user().usbConnect());
    ASSERT_FALSE(bed.user().mouseIsConnect()) << "the receiver has no mouse behind it";
    bed.notifications.clear();

    bed.ble.addMouse();
    bed.settle();
    // The whole list is compared, so closing the receiver must not announce a removal of its own.
    EXPECT_EQ(bed.notifications, std::vector<std::string>{devicenote::kBleConnect});
    EXPECT_EQ(bed.user().chipPlan(), 2);
    EXPECT_FALSE(receiver.interface(0).isOpen()) << "the receiver is let go while Bluetooth LE has the mouse";
    EXPECT_TRUE(bed.user().bleConnect());
}

} // namespace
