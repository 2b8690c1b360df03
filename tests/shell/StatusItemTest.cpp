/*
 * Drives the tray icon, its popover and its menu on a MainWindowBed, which supplies clicks,
 * monitor events, notifications, a clock moved by hand and a record of calls. With no device, a
 * click on the icon toggles the popover; with one connected, it opens a menu instead. The
 * connection flag on bed.user therefore has to be set before the launch, post or rebuild that
 * should see it. Each test or table case launches a bed of its own, and those that compare
 * bed.calls clear it just before the step they measure.
 */
#include "platform/ui/StatusItem.h"

#include "core/HNLLocalizedString.h"
#include "device/DeviceNotifications.h"
#include "platform/ui/Popover.h"
#include "shell/MainWindowBed.h"
#include "shell/SVGuideViewController.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using namespace shelltest;

// The point is in screen coordinates, the same space as buttonFrameInScreen, so the middle of the
// icon can be passed in as it is.
platform::InputEvent leftPress(ui::Point at) {
    return {platform::EventType::LeftMouseDown, 0, 0, at.x, at.y};
}

// The app's flag and the popover itself must agree. The flag is read first, so the popover is not
// touched while the flag is down.
bool popoverShown(MainWindowBed& bed) {
    return bed.app.isShow() && bed.app.popover()->isShown();
}

TEST(StatusItem, WithoutADeviceTheIconTogglesThePopoverWithItsTexts) {
    MainWindowBed bed;
    bed.launch();
    auto& item = *bed.app.statusItem();
    EXPECT_EQ(bed.ui.imageName(item.button()), "Icon_Dis");
    EXPECT_FALSE(item.menu());
    EXPECT_TRUE(item.highlightMode());
    // The number after the dashes follows the device state: 2 here without one, 1 in the
    // connecting test.
    const std::string log = bed.appLog();
    EXPECT_NE(log.find("addStatusItem---2"), std::string::npos);

    bed.ui.click(item);
    ASSERT_TRUE(popoverShown(bed));
    // The cast is unchecked and relies on the popover holding the guide controller; the ASSERT
    // above ends the test before a popover that is not shown is read.
    auto& guide = static_cast<SVGuideViewController&>(*bed.app.popover()->contentViewController());
    EXPECT_EQ(guide.tipLabel1()->stringValue(), HNLLocalizedString::hnlAppLocalizedString("未监测到设备"));
    EXPECT_EQ(guide.tipLabel2()->stringValue(),
              HNLLocalizedString::hnlAppLocalizedString("连接设备后，开始使用"));
    EXPECT_EQ(guide.exitBtn()->title(), HNLLocalizedString::hnlAppLocalizedString("退出Sorvane"));
    EXPECT_EQ(guide.view()->frame().size, SVGuideViewController::kViewSize);

    bed.ui.click(item);
    EXPECT_FALSE(popoverShown(bed));
}

TEST(StatusItem, APressElsewhereOrLeavingTheAppClosesThePopover) {
    struct Case {
        const char* name;
        std::function<void(MainWindowBed&)> act;
        bool closes;
    };
    // A press on the icon must leave the popover alone, because the icon's own click does the
    // toggling. The other three close it.
    const Case cases[] = {
        {"press in another program",
         [](MainWindowBed& b) {
             b.monitors.sendGlobal(leftPress({10, 10}));
         },
         true},
        {"press in our window",
         [](MainWindowBed& b) {
             b.monitors.sendLocal(leftPress({300, 300}));
         },
         true},
        {"press on the icon",
         [](MainWindowBed& b) {
             const ui::Rect icon = b.app.statusItem()->buttonFrameInScreen();
             b.monitors.sendGlobal(leftPress({icon.midX(), icon.midY()}));
         },
         false},
        {"resign active", [](MainWindowBed& b) { b.app.applicationDidResignActive(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowBed bed;
        bed.launch();
        // Opened by calling the action directly, so no click of the icon comes before the event
        // under test.
        bed.app.itemPopoverAction();
        ASSERT_TRUE(popoverShown(bed));
        c.act(bed);
        EXPECT_EQ(popoverShown(bed), !c.closes);
    }
}

// The tray's press reaches the global monitor before the icon's click: where the tray does not say where
// the icon is, the monitor closes the popover and the click of the same press does not open it again.
TEST(StatusItem, APressOnAnIconTheTrayDoesNotPlaceClosesThePopoverForGood) {
    MainWindowBed bed;
    bed.ui.statusBar().setFrameKnown(false);
    bed.launch();
    auto& item = *bed.app.statusItem();
    bed.ui.click(item);
    ASSERT_TRUE(popoverShown(bed));
    const ui::Rect icon = item.buttonFrameInScreen();
    bed.monitors.sendGlobal(leftPress({icon.midX(), icon.midY()}));
    // No time passes between the press and this click, so both count as one press. Taken as a new
    // click, it would find the popover closed and open it again.
    bed.ui.click(item);
    EXPECT_FALSE(popoverShown(bed));
    // A later click opens it again.
    bed.ui.advance(1);
    bed.ui.click(item);
    EXPECT_TRUE(popoverShown(bed));
}

TEST(StatusItem, ConnectingClosesThePopoverAndOpensTheWindowOnceASecondLater) {
    MainWindowBed bed;
    bed.launch();
    bed.app.itemPopoverAction();
    bed.user.setMouseIsConnect(true);
    bed.post(devicenote::kUSBInsert);
    EXPECT_FALSE(popoverShown(bed));
    auto& item = *bed.app.statusItem();
    EXPECT_EQ(bed.ui.imageName(item.button()), "Icon");
    EXPECT_NE(bed.appLog().find("addStatusItem---1"), std::string::npos);
    // The two steps bracket the one-second delay: still hidden at 0.9, visible by 1.1.
    bed.ui.advance(0.9);
    EXPECT_FALSE(bed.app.window()->isVisible());
    bed.ui.advance(0.2);
    EXPECT_TRUE(bed.app.window()->isVisible());

    // Out and in again: no second opening.
    bed.app.window()->close();
    bed.user.setMouseIsConnect(false);
    bed.post(devicenote::kUSBRemove);
    bed.user.setMouseIsConnect(true);
    bed.post(devicenote::kUSBInsert);
    // Twice the delay, so a second opening would have shown by now.
    bed.ui.advance(2);
    EXPECT_FALSE(bed.app.window()->isVisible());

    // The menu's first item opens it.
    bed.ui.click(item);
    EXPECT_TRUE(bed.ui.pick(HNLLocalizedString::hnlAppLocalizedString("打开Sorvane")));
    EXPECT_TRUE(bed.app.window()->isVisible());
}

TEST(StatusItem, LosingTheDeviceHidesEverythingThatNeedsIt) {
    MainWindowBed bed;
    bed.user.setMouseIsConnect(true);
    bed.launch();
    bed.app.openApp();
    ASSERT_TRUE(bed.app.window()->isVisible());
    bed.user.setMouseIsConnect(false);
    // Drops what launching and opening recorded; the comparison below then covers the rebuild
    // alone, and checks the order of its calls too.
    bed.calls.clear();
    bed.app.addStatusItem();
    EXPECT_FALSE(bed.app.window()->isVisible());
    EXPECT_EQ(bed.calls, (Calls{"hiddenWindow", "cancelAsr", "refresh stop"}));
}

TEST(StatusItem, ARebuildFromAnotherThreadRunsOnTheMainOne) {
    MainWindowBed bed;
    bed.launch();
    bed.user.setMouseIsConnect(true);
    // After join the call has returned, yet the icon is still the old one: the work waits for the
    // main loop, which settle runs.
    std::thread([&] { bed.app.addStatusItem(); }).join();
    EXPECT_EQ(bed.ui.imageName(bed.app.statusItem()->button()), "Icon_Dis");
    bed.ui.settle();
    EXPECT_EQ(bed.ui.imageName(bed.app.statusItem()->button()), "Icon");
}

TEST(StatusItem, QuittingTellsTheDeviceThenEnds) {
    struct Case {
        const char* name;
        bool laser;
        bool fromPopover;
        Calls sent;
        double delay;
    };
    // The pointer's extra frame goes out only when quitting from the menu; the popover case has
    // laser set as well and still expects one call.
    const Case cases[] = {
        {"menu, pointer", true, false, {"sendOpenPopUpWebSiteData", "sendTelinkLaserPenOffLineData"}, 1.0},
        {"menu, mouse", false, false, {"sendOpenPopUpWebSiteData"}, 1.0},
        {"popover", true, true, {"sendOpenPopUpWebSiteData"}, 0.5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MainWindowBed bed;
        bed.user.setIsLaser(c.laser);
        // The exit button sits in the popover, which needs the device absent, while the menu needs
        // it present.
        bed.user.setMouseIsConnect(!c.fromPopover);
        bed.launch();
        // Lets the delayed opening of the window pass before the calls are cleared.
        bed.ui.advance(2);
        bed.calls.clear();
        auto& item = *bed.app.statusItem();
        bed.ui.click(item);
        if (c.fromPopover) {
            auto& guide = static_cast<SVGuideViewController&>(*bed.app.popover()->contentViewController());
            bed.ui.click(*guide.exitBtn());
        } else {
            ASSERT_TRUE(bed.ui.pick(HNLLocalizedString::hnlAppLocalizedString("退出Sorvane")));
        }
        // Removes the exit call from the record, leaving the calls made to the device and their
        // order to compare.
        std::erase(bed.calls, "exitApp");
        EXPECT_EQ(bed.calls, c.sent);
        // Checks just before and just after the delay: for 0.5, still running at 0.49 and ended by
        // 0.51.
        bed.ui.advance(c.delay - 0.01);
        EXPECT_FALSE(bed.ui.app().isTerminated());
        bed.ui.advance(0.02);
        EXPECT_TRUE(bed.ui.app().isTerminated());
    }
}

} // namespace
