/*
 * Checks how the app delegate passes the mouse between the USB receiver and Bluetooth LE, and when
 * it warns of a low battery. A test sets the shared user data as a link would, posts a device
 * notification and compares the calls that the test bed recorded, in order. The bed's own post()
 * starts the record afresh, while a post straight to the notification centre adds to it. Except
 * where a test is about the time before start-up or needs no observers, configData() or launch()
 * has to run first.
 */
#include "core/HNLLocalizedString.h"
#include "core/SVMouseInfoItem.h"
#include "device/DeviceNotifications.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/StatusItem.h"
#include "shell/MainWindowBed.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using namespace shelltest;
using Links = ShellTestBed;

// The name is worked out from the receiver's ids at each call, so changing vid and pid is enough
// to change the answer.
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
    // Runs what start-up left for the next turn of the loop, before the connection begins.
    links.context.loop.advance(0);
    links.user.setBleConnect(true);

    links.post(devicenote::kBleConnect);
    // The link reports ready again for later characteristics; the request still goes out once.
    links.context.loop.advance(2.0);
    // Posted straight to the centre, so the calls of the first note stay in the record compared
    // below.
    links.context.notificationCenter().post(devicenote::kBleConnect);

    EXPECT_EQ(links.user.chipPlan(), 2);
    EXPECT_TRUE(links.user.isSupportKeySetting());
    // The first connection since start opens the main window a second after it.
    EXPECT_EQ(links.calls, (Calls{"refresh start", "usb invalidateTimer", "closeHIDDevice", "openApp",
                                  "refresh start", "usb invalidateTimer", "closeHIDDevice"}));
    links.calls.clear();
    // The wait is about three seconds and starts again with the second note. The first note's wait
    // would have ended one second after the second note, yet nothing is recorded in 2.9 seconds;
    // the request appears by 3.1.
    links.context.loop.advance(2.9);
    EXPECT_TRUE(links.calls.empty());
    links.context.loop.advance(0.2);
    EXPECT_EQ(links.calls, (Calls{"sendGetMouseInfoData", "sendClosePopUpWebSiteData"}));
}

TEST(AppDelegateDevices, ABluetoothMouseLeavingHandsBackToTheReceiver) {
    Links links;
    links.app.configData();
    // The state of a Bluetooth connection is set by hand, so the test covers the disconnection
    // alone.
    links.user.setChipPlan(2);
    links.user.setIsSupportKeySetting(true);

    links.post(devicenote::kBleDisConnect);

    EXPECT_EQ(links.user.chipPlan(), 0);
    EXPECT_FALSE(links.user.isSupportKeySetting());
    EXPECT_EQ(links.calls, (Calls{"hiddenWindow", "cancelAsr", "refresh stop", "openHIDDevice"}));
}

TEST(AppDelegateDevices, TheReceiverComingAndGoingDropsAndRestartsTheBluetoothSearch) {
    struct Case {
        const char* note;
        bool connected;
        Calls expected;
    };
    const Case cases[] = {
        {devicenote::kUSBInsert, true, {"cancelPeripheralConnection", "refresh start"}},
        {devicenote::kUSBRemove, false, {"startScan", "hiddenWindow", "cancelAsr", "refresh stop"}},
    };
    // A new bed for each case keeps calls and user data from carrying over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.note);
        Links links;
        links.app.configData();
        // The flag is changed before the note is posted, so the handlers find the connection in
        // its new state.
        links.user.setMouseIsConnect(c.connected);
        links.post(c.note);
        EXPECT_EQ(links.calls, c.expected);
    }
}

TEST(AppDelegateDevices, NothingIsObservedBeforeStartUp) {
    Links links;
    // configData() has not run, so the note must reach no handler of the app.
    links.post(devicenote::kUSBRemove);
    EXPECT_TRUE(links.calls.empty());
}

TEST(AppDelegateDevices, AReceiverPluggedInWhileBluetoothIsLinkedEndsOnTheReceiver) {
    MainWindowBed links;
    links.launch();
    links.user.setBleConnect(true);
    links.post(devicenote::kBleConnect);
    // Makes the fake cancel report its disconnection at once, inside the insertion handler. The
    // record then shows the cancel, the refresh and the reopening from the nested disconnection,
    // and last the insertion's own refresh.
    links.ble.onCancel = [&] {
        links.user.setBleConnect(false);
        links.context.notificationCenter().post(devicenote::kBleDisConnect);
    };
    links.user.setMouseIsConnect(true);
    links.calls.clear();
    links.context.notificationCenter().post(devicenote::kUSBInsert);
    // The disconnection runs inside the insertion, before its status-item step.
    EXPECT_EQ(links.calls,
              (Calls{"cancelPeripheralConnection", "refresh start", "openHIDDevice", "refresh start"}));
    EXPECT_EQ(links.user.chipPlan(), 0);
    EXPECT_EQ(links.ui.imageName(links.app.statusItem()->button()), "Icon");
}

TEST(AppDelegateDevices, TheLowBatteryTipComesAtMostOnceAMinute) {
    struct Step {
        double level;
        double after;
        bool tip;
        bool picture;
    };
    // The steps share one bed and one clock, so their order matters. They run at 0, 1, 2, 3 and 63
    // seconds: the fourth is within a minute of the tip at 0, the fifth is not. The picture
    // follows the level alone and appears even when the tip is held back.
    const Step steps[] = {
        {10, 0, true, true},   // at the threshold
        {11, 1, false, false}, // above it
        {0, 1, false, false},  // no report
        {5, 1, false, true},   // within the minute of the first tip
        {5, 60, true, true},   // the minute has passed
    };
    MainWindowBed links;
    links.launch();
    links.user.setLowPowerNum(10);
    for (const auto& step : steps) {
        SCOPED_TRACE(step.level);
        links.ui.advance(step.after);
        links.user.mouseInfoItem().setPowerPercent(step.level);
        links.post(devicenote::kHadElectricInfo);
        // Looks for the tip among the recorded calls, as others may be there too. The text goes
        // through the same localisation as the app's.
        const bool tipped = std::find(links.calls.begin(), links.calls.end(),
                                      "tip " + HNLLocalizedString::hnlAppLocalizedString("电量低，请充电") +
                                          " info_icon") != links.calls.end();
        EXPECT_EQ(tipped, step.tip);
        // Nothing counts as shown in a window that is off screen, so the picture's own hidden flag
        // is what tells the steps apart.
        EXPECT_EQ(links.ui.isShown(*links.app.lowElectricImageView()), false) << "window is off screen";
        EXPECT_EQ(!links.app.lowElectricImageView()->isHidden(), step.picture);
    }
    const auto& picture = *links.app.lowElectricImageView();
    EXPECT_EQ(links.ui.imageName(picture), "lowElectric");
    EXPECT_EQ(picture.frame().size, (ui::Size{31, 18}));
    // Compared in screen coordinates, so the 20-point offsets hold however the views are nested.
    EXPECT_DOUBLE_EQ(picture.frameInScreen().minX() - links.app.leftView()->frameInScreen().minX(), 20);
    EXPECT_DOUBLE_EQ(picture.frameInScreen().minY() - links.app.leftView()->frameInScreen().minY(), 20);
}

} // namespace
