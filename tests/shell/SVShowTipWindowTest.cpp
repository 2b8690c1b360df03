// The tip window on the headless toolkit: its card, its 2.0 s life from the last show, the main window
// it replaces, and the screen it follows.
#include "shell/SVShowTipWindow.h"

#include "platform/ui/headless/UiDriver.h"
#include "shell/AppDelegate.h"
#include "shell/SVPopupWindowTool.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

namespace {

struct TipBed {
    platform::TestContext context;
    ui::headless::UiDriver ui;
    SVPopupWindowTool& tool = SVPopupWindowTool::sharedInstance();
    SVShowTipWindow& tip() { return tool.tipWindow(); }
    std::string text() { return tip().tipContentView().tipTextField().stringValue(); }
};

TEST(SVShowTipWindow, ACardCentredAboveTheBottomThatNeverTakesTheFocus) {
    TipBed bed;
    bed.tool.showTipMessage("复制成功", "success_icon");
    EXPECT_TRUE(bed.tip().isVisible());
    EXPECT_EQ(bed.tip().frame(), (ui::Rect{645, 100, 150, 180}));
    EXPECT_EQ(bed.tip().level(), 1000);
    EXPECT_FALSE(bed.tip().canBecomeKeyWindow());
    EXPECT_EQ(bed.ui.app().keyWindow(), nullptr);
    EXPECT_EQ(bed.tip().tipContentView().statusImageView().frame(), (ui::Rect{0, 0, 150, 180}));
    EXPECT_EQ(bed.tip().tipContentView().tipTextField().frame(), (ui::Rect{0, 0, 150, 30}));
    EXPECT_EQ(bed.text(), "复制成功");
}

TEST(SVShowTipWindow, EachShowRestartsTheTwoSecondsAndADismissKeepsThePicture) {
    TipBed bed;
    bed.tool.showTipMessage("一", "info_icon");
    bed.ui.advance(1.0);
    bed.tool.showTipMessage("二", "error_icon");
    bed.ui.advance(1.5);
    EXPECT_TRUE(bed.tip().isVisible());
    EXPECT_EQ(bed.text(), "二");
    bed.ui.advance(0.5);
    EXPECT_FALSE(bed.tip().isVisible());
    EXPECT_EQ(bed.text(), "");
}

TEST(SVShowTipWindow, AnUnknownPictureLeavesTheCardWithTextOnly) {
    TipBed bed;
    bed.tool.showTipMessage("提示", "no_such_picture");
    EXPECT_FALSE(bed.tip().tipContentView().statusImageView().image().has_value());
    EXPECT_EQ(bed.text(), "提示");
}

TEST(SVShowTipWindow, HidesTheMainWindowOnlyWhileItIsKey) {
    for (bool key : {true, false}) {
        TipBed bed;
        auto window = std::make_shared<ui::Window>(ui::Rect{100, 100, 800, 600}, ui::Window::Titled);
        AppDelegate::sharedInstance().setWindow(window);
        window->makeKeyAndOrderFront();
        bed.ui.app().activateIgnoringOtherApps(true);
        if (!key) bed.ui.press({5, 5}); // a click in another program
        bed.tool.showTipMessage("已连接", "success_icon");
        EXPECT_EQ(window->isVisible(), !key);
    }
}

TEST(SVShowTipWindow, CentresOnTheScreenOfTheFocusedWindow) {
    TipBed bed;
    bed.ui.server().setScreens({ui::Screen({0, 0, 1440, 900}, {0, 0, 1440, 875}),
                                ui::Screen({0, 900, 1920, 1080}, {0, 900, 1920, 1080})});
    bed.ui.server().setFocusedWindowFrame(ui::Rect{300, 1200, 400, 300});
    bed.tool.showTipMessage("已连接", "success_icon");
    EXPECT_EQ(bed.tip().frame(), (ui::Rect{885, 1000, 150, 180}));
}

} // namespace
