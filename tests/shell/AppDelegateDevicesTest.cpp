#include "device/DeviceNotifications.h"
#include "shell/ShellTestBed.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace shelltest;
using Links = ShellTestBed;

TEST(AppDelegateDevices, OneReceiverNamesItsMicrophoneAfterItsBrand) {
    Links links;
    EXPECT_EQ(AppDelegate::receiverAudioName(), "Sorvane");
    links.receiver.vid = 0x25CA;
    links.receiver.pid = 0x24AC;
    EXPECT_EQ(AppDelegate::receiverAudioName(), "TARNIC");
}

TEST(AppDelegateDevices, ABluetoothMouseTakesOverFromTheReceiverAndIsAskedForItsInfoOnceSettled) {
    Links links;
    links.app.configData();
    links.context.loop.advance(0);
    links.user.setBleConnect(true);

    links.post(devicenote::kBleConnect);
    // The link reports ready again for later characteristics; the request still goes out once.
    links.context.loop.advance(2.0);
    links.context.notificationCenter().post(devicenote::kBleConnect);

    EXPECT_EQ(links.user.chipPlan(), 2);
    EXPECT_TRUE(links.user.isSupportKeySetting());
    EXPECT_EQ(links.calls, (Calls{"refresh start", "usb invalidateTimer", "closeHIDDevice", "refresh start",
                                  "usb invalidateTimer", "closeHIDDevice"}));
    links.calls.clear();
    links.context.loop.advance(2.9);
    EXPECT_TRUE(links.calls.empty());
    links.context.loop.advance(0.2);
    EXPECT_EQ(links.calls, (Calls{"sendGetMouseInfoData", "sendClosePopUpWebSiteData"}));
}

TEST(AppDelegateDevices, ABluetoothMouseLeavingHandsBackToTheReceiver) {
    Links links;
    links.app.configData();
    links.user.setChipPlan(2);
    links.user.setIsSupportKeySetting(true);

    links.post(devicenote::kBleDisConnect);

    EXPECT_EQ(links.user.chipPlan(), 0);
    EXPECT_FALSE(links.user.isSupportKeySetting());
    EXPECT_EQ(links.calls, (Calls{"refresh stop", "openHIDDevice"}));
}

TEST(AppDelegateDevices, TheReceiverComingAndGoingDropsAndRestartsTheBluetoothSearch) {
    struct Case {
        const char* note;
        bool connected;
        Calls expected;
    };
    const Case cases[] = {
        {devicenote::kUSBInsert, true, {"cancelPeripheralConnection", "refresh start"}},
        {devicenote::kUSBRemove, false, {"startScan", "refresh stop"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        Links links;
        links.app.configData();
        links.user.setMouseIsConnect(c.connected);
        links.post(c.note);
        EXPECT_EQ(links.calls, c.expected);
    }
}

TEST(AppDelegateDevices, NothingIsObservedBeforeStartUp) {
    Links links;
    links.post(devicenote::kUSBRemove);
    EXPECT_TRUE(links.calls.empty());
}

} // namespace
