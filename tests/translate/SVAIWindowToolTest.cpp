/*
 * Follows the window of the AI page through its life: preloading, showing, hiding, refreshing,
 * changing language and closing. Table cases run named steps on a new test bed and compare three
 * results that can differ from each other: pages loaded, visibility and the flag. Further tests
 * check which address a reload picks and how the two web views are configured, switched by their
 * tabs and laid out.
 */
#include "AIWindowTestBed.h"
#include "core/SVLanguageManager.h"
#include "device/DeviceNotifications.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVKitColors.h"
#include "shell/widgets/SVTextField.h"

#include <gtest/gtest.h>

namespace {

// One story per case: the steps it takes, then how many pages were loaded, whether the window shows and
// what isShowAIWindow says.
struct LifecycleCase {
    std::string name;
    std::string productCode;
    std::vector<std::string> steps;
    std::size_t loads;
    bool shown;
    // Not the same as shown: a preload hides an open window but leaves this true, while closing by
    // the title bar clears it.
    bool flag;
};

// A step that matches no name does nothing, so cases must spell the steps exactly. "English"
// changes just the language; the reload comes with the separate "title change" step.
void run(AIWindowTestBed& bed, const std::string& step) {
    if (step == "preload") bed.tool.initSubViews();
    if (step == "refresh") bed.tool.refresh();
    if (step == "show") bed.tool.showInWindow();
    if (step == "hide") bed.tool.hiddenWindow();
    if (step == "English") SVLanguageManager::sharedInstance().setUiLanguageIndex(2);
    if (step == "title change") bed.context.notificationCenter().post(devicenote::kUpdateTitle);
    if (step == "close") bed.controller().window()->close();
}

// Showing does not load by itself: preload, show, hide, show, show gives one load. A preload, a
// refresh or a title change while open loads the page, so preload and refresh give two. The codes
// 328, 282, 370 and 412 load nothing whatever the step, though 328 can still be shown.
TEST(SVAIWindowToolTest, LoadsThePageOnlyWhenItsLoadIsReset) {
    const std::vector<LifecycleCase> cases = {
        {"the AI key before any preload opens a window without a page", "100", {"show"}, 0, true, true},
        {"a preload loads the page behind a hidden window", "100", {"preload"}, 1, false, false},
        {"showing twice loads once", "100", {"preload", "show", "hide", "show", "show"}, 1, true, true},
        {"a preload while shown hides the window and keeps the flag",
         "100",
         {"show", "preload"},
         1,
         false,
         true},
        {"a title change reloads while open",
         "100",
         {"preload", "show", "English", "title change"},
         2,
         true,
         true},
        {"refresh reloads and keeps the window hidden", "100", {"preload", "refresh"}, 2, false, false},
        {"closing by the title bar clears the flag", "100", {"preload", "show", "close"}, 1, false, false},
        {"328 never loads", "328", {"preload", "refresh", "title change", "show"}, 0, true, true},
        {"282 never loads", "282", {"preload", "refresh", "title change"}, 0, false, false},
        {"370 never loads", "370", {"preload", "refresh", "title change"}, 0, false, false},
        {"412 never loads", "412", {"preload", "refresh", "title change"}, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, so loads and window state start from nothing. The product is set
        // before the first step, because it decides whether that step loads.
        AIWindowTestBed bed;
        bed.device(c.productCode);
        for (const auto& step : c.steps)
            run(bed, step);
        // Gives pending window work a turn before the results are read.
        bed.ui.advance(0);
        EXPECT_EQ(bed.loadedURLs().size(), c.loads);
        EXPECT_EQ(bed.windowShown(), c.shown);
        EXPECT_EQ(bed.flag(), c.flag);
    }
}

// The address is built at each load, not kept from the first one. The language is switched between
// the two loads, so the first asks for ZH_CN and the second for EN_US, on a different host.
TEST(SVAIWindowToolTest, AReloadChoosesTheAddressForTheLanguageOfThatMoment) {
    AIWindowTestBed bed;
    bed.tool.initSubViews();
    SVLanguageManager::sharedInstance().setUiLanguageIndex(2);
    bed.context.notificationCenter().post(devicenote::kUpdateTitle);
    const auto urls = bed.loadedURLs();
    // Asserted, because the next lines index both entries. Only the beginnings are compared,
    // leaving the rest of the query open.
    ASSERT_EQ(urls.size(), 2u);
    EXPECT_TRUE(urls[0].starts_with("https://own.example/ai?language=ZH_CN")) << urls[0];
    EXPECT_TRUE(urls[1].starts_with("https://intl-chat.example?language=EN_US")) << urls[1];
}

TEST(SVAIWindowToolTest, ThePageViewsAndTabs) {
    AIWindowTestBed bed;
    bed.tool.initSubViews();
    auto& controller = bed.controller();
    // The two views are set up differently: each listens for its own script message, and only the
    // AI view gets a user agent of our own.
    const auto& ai = controller.aiWebView()->configuration();
    EXPECT_EQ(ai.userAgent, SVAIWebWindowController::kUserAgent);
    EXPECT_EQ(ai.scriptMessageNames, std::vector<std::string>{"fileSelected"});
    EXPECT_TRUE(ai.allowFileAccessFromFileURLs);
    EXPECT_TRUE(ai.javaScriptCanOpenWindowsAutomatically);
    EXPECT_TRUE(ai.persistentDataStore);
    const auto& ppt = controller.pptWebView()->configuration();
    EXPECT_EQ(ppt.scriptMessageNames, std::vector<std::string>{"blobHandler"});
    EXPECT_EQ(ppt.userAgent, "");
    EXPECT_TRUE(controller.pptWebView()->isHidden());
    EXPECT_FALSE(controller.aiWebView()->isHidden());
    // The second view exists from the start but must not load anything until it is needed.
    EXPECT_TRUE(
        static_cast<ui::headless::ScriptedWebEngine&>(controller.pptWebView()->engine()).loads().empty());
    EXPECT_TRUE(controller.aiBtn()->isHidden());
    EXPECT_TRUE(controller.pptBtn()->isHidden());
    EXPECT_TRUE(controller.bottomView()->isHidden());
    EXPECT_EQ(controller.questionTextField()->placeholderString(), "请输入内容");

    // The tab buttons are hidden here, so the handler is called directly. It tells from the button
    // passed in which view to show and hides the other.
    controller.changeWebBtnClicked(*controller.pptBtn());
    EXPECT_FALSE(controller.pptWebView()->isHidden());
    EXPECT_TRUE(controller.aiWebView()->isHidden());
    EXPECT_EQ(controller.pptBtn()->titleColor(), ui::Color::white());
    controller.changeWebBtnClicked(*controller.aiBtn());
    EXPECT_EQ(controller.aiBtn()->layer().backgroundColor(), svkit::kTeal);
    // The tab that is not selected has its background removed, not painted in another colour.
    EXPECT_EQ(controller.pptBtn()->layer().backgroundColor(), std::nullopt);

    // Frames are settled only by a layout pass, so one is forced before they are measured.
    bed.ui.advance(0);
    controller.window()->contentView()->layoutSubtreeIfNeeded();
    const auto content = controller.window()->contentView()->bounds();
    // The page leaves one point of the height free: content 600 high gives a view of 599.
    EXPECT_EQ(controller.aiWebView()->frame(), (ui::Rect{0, 0, content.size.width, content.size.height - 1}));
}

} // namespace
