// The popup facade and the voice-input popup on the headless toolkit: the main-thread rule, the model
// gate, the translation rules, the delayed dismiss and the screen the popup follows.
#include "shell/SVPopupWindowTool.h"

#include "PopupTestBed.h"
#include "core/SVUserInfoData.h"
#include "translate/SVTranslateWindow.h"
#include "voice/SVAudioMonitorService.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

using shelltest::PopupBed;

TEST(SVPopupWindowTool, WorkerCallsApplyInCallOrderOnceRunOnTheMainThread) {
    PopupBed bed;
    std::thread([&] {
        bed.tool.showSpeechView("请说话", 33);
        bed.tool.showSpeechView("你好", 33);
        bed.tool.dismissSpeechView();
        bed.tool.showSpeechView("世界", 35);
        // Asking from a worker neither waits for the main thread nor creates the popup.
        EXPECT_FALSE(bed.tool.isShow());
    }).join();
    bed.ui.advance(0);
    EXPECT_TRUE(bed.tool.isShow());
    EXPECT_EQ(bed.popup().popContentView().fanText(), "世界");
    EXPECT_EQ(bed.popup().popContentView().pressType(), 35);
    EXPECT_TRUE(bed.popup().isVisible());
}

TEST(SVPopupWindowTool, FlagsAreThePlainValuesLastWritten) {
    PopupBed bed;
    EXPECT_FALSE(bed.tool.isLast());
    EXPECT_FALSE(bed.tool.isScreenshotsOCR());
    std::thread([&] {
        bed.tool.setIsLast(true);
        bed.tool.setIsScreenshotsOCR(true);
    }).join();
    EXPECT_TRUE(bed.tool.isLast());
    EXPECT_TRUE(bed.tool.isScreenshotsOCR());
}

TEST(SVPopupWindow, TheAssistantKeyOfSomeModelsShowsNoPopup) {
    struct Case {
        const char* productCode;
        std::uint64_t keyAction;
        bool shows;
    };
    const Case cases[] = {{"41", 18, false},   {"209", 18, false}, {"285", 18, false},
                          {"0285", 18, false}, {"41", 17, true},   {"209", 0, true},
                          {"42", 18, true},    {"", 18, true},     {"210", 18, true}};
    for (const Case& c : cases) {
        PopupBed bed;
        SVUserInfoData::sharedInstance().setProductCode(std::string(c.productCode));
        SVUserInfoData::sharedInstance().setKeyAction(c.keyAction);
        bed.tool.showSpeechView("你好", 33);
        EXPECT_EQ(bed.tool.isShow(), c.shows) << c.productCode << " " << c.keyAction;
        EXPECT_EQ(bed.popup().isVisible(), c.shows) << c.productCode << " " << c.keyAction;
    }
}

TEST(SVPopupWindow, TheGateLeavesAShownPopupAsItWas) {
    PopupBed bed;
    bed.tool.showSpeechView("你好", 33);
    SVUserInfoData::sharedInstance().setProductCode(std::string("209"));
    SVUserInfoData::sharedInstance().setKeyAction(18);
    bed.tool.showSpeechView("助手", 37);
    EXPECT_TRUE(bed.popup().isVisible());
    EXPECT_EQ(bed.popup().popContentView().fanText(), "你好");
    EXPECT_EQ(bed.popup().popContentView().pressType(), 33);
}

TEST(SVPopupWindow, TheTranslationShowsOnlyDuringARunningVoiceTranslation) {
    struct Case {
        std::int64_t pressType;
        bool recognising;
        bool taken;
    };
    for (const Case& c :
         {Case{37, true, true}, Case{33, true, false}, Case{35, true, false}, Case{37, false, false}}) {
        PopupBed bed;
        SVAudioMonitorService::sharedInstance().setHadStart(c.recognising);
        bed.tool.showSpeechView("你好", c.pressType);
        const ui::Rect before = bed.popup().frame();
        bed.tool.showYiText("Hello");
        EXPECT_EQ(bed.popup().popContentView().yiText(), c.taken ? "Hello" : "")
            << c.pressType << c.recognising;
        if (c.taken)
            EXPECT_GT(bed.popup().frame().height(), before.height());
        else
            EXPECT_EQ(bed.popup().frame(), before) << c.pressType << c.recognising;
    }
}

TEST(SVPopupWindow, ASecondShowKeepsTheTranslationAndADismissClearsBoth) {
    PopupBed bed;
    SVAudioMonitorService::sharedInstance().setHadStart(true);
    bed.tool.showSpeechView("你好", 37);
    bed.tool.showYiText("Hello");
    bed.tool.showSpeechView("你好世界", 37);
    EXPECT_EQ(bed.popup().popContentView().fanText(), "你好世界");
    EXPECT_EQ(bed.popup().popContentView().yiText(), "Hello");

    bed.tool.dismissSpeechView();
    EXPECT_FALSE(bed.tool.isShow());
    EXPECT_FALSE(bed.popup().isVisible());
    EXPECT_EQ(bed.popup().popContentView().pressType(), 0);
    bed.tool.showSpeechView("再来", 37);
    EXPECT_EQ(bed.popup().popContentView().yiText(), "");
}

TEST(SVPopupWindow, ALaterDismissHidesWhateverShowsThen) {
    PopupBed bed;
    bed.tool.showSpeechView("你好", 33);
    bed.tool.dismissSpeechView(0.3);
    bed.ui.advance(0.1);
    bed.tool.dismissSpeechView();
    bed.tool.showSpeechView("又一次", 33);
    bed.ui.advance(0.19);
    EXPECT_TRUE(bed.tool.isShow());
    bed.ui.advance(0.02);
    EXPECT_FALSE(bed.tool.isShow());
    EXPECT_FALSE(bed.popup().isVisible());
}

TEST(SVPopupWindow, FloatsAboveEverythingWithoutTakingTheFocus) {
    PopupBed bed;
    bed.tool.showSpeechView("你好", 33);
    EXPECT_EQ(bed.popup().level(), 1000);
    EXPECT_FALSE(bed.popup().canBecomeKeyWindow());
    EXPECT_FALSE(bed.popup().isOpaque());
    EXPECT_EQ(bed.ui.app().keyWindow(), nullptr);
}

// Two screens beside the 1440 x 900 primary one; the focused window of another program picks the screen.
TEST(SVPopupWindow, FollowsTheScreenOfTheFocusedWindow) {
    struct Case {
        const char* name;
        ui::Rect second;
    };
    for (const Case& c : {Case{"beside", {1440, 0, 1920, 1080}}, Case{"above", {0, 900, 1280, 800}},
                          Case{"below", {200, -768, 1024, 768}}}) {
        PopupBed bed;
        bed.ui.server().setScreens(
            {ui::Screen({0, 0, 1440, 900}, {0, 0, 1440, 875}), ui::Screen(c.second, c.second)});
        bed.ui.server().setFocusedWindowFrame(ui::Rect{c.second.minX() + 10, c.second.minY() + 10, 300, 200});
        bed.tool.showSpeechView("你好", 33);
        EXPECT_EQ(bed.popup().frame(), (ui::Rect{c.second.maxX() - 340, c.second.minY() + 100, 320, 140}))
            << c.name;

        bed.ui.server().setFocusedWindowFrame(ui::Rect{100, 100, 300, 200});
        bed.tool.showTranslateWindowFanText("你好", "Hello");
        const ui::Rect translation = bed.tool.translateWindow().frame();
        EXPECT_EQ(translation.origin, (ui::Point{1100, 100})) << c.name;
        EXPECT_EQ(translation.width(), 320) << c.name;
        EXPECT_EQ(bed.tool.translateWindow().yiText(), "Hello");
    }
}

TEST(SVPopupWindowTool, WithoutADesktopAShowIsLoggedAndDropped) {
    platform::TestContext context;
    SVPopupWindowTool::sharedInstance().showTipMessage("已连接", "success_icon");
    EXPECT_FALSE(SVPopupWindowTool::sharedInstance().isShow());
}

} // namespace

namespace {

struct RecordingMonitor : SVAudioMonitorService {
    void cancelAsr() override { ++cancels; }
    int cancels = 0;
};

TEST(SVPopupWindow, TheCloseButtonAbortsTheInputAndHidesThePopup) {
    PopupBed bed;
    auto& monitor = bed.context.setShared<SVAudioMonitorService>(std::make_unique<RecordingMonitor>());
    bed.tool.showSpeechView("你好", 33);
    const ui::Rect close = bed.popup().closeBtn().frameInScreen();
    EXPECT_EQ(close.maxX(), bed.popup().frame().maxX());
    EXPECT_EQ(close.maxY(), bed.popup().frame().maxY());
    bed.ui.click(bed.popup().closeBtn());
    EXPECT_EQ(monitor.cancels, 1);
    EXPECT_FALSE(bed.tool.isShow());
    EXPECT_FALSE(bed.popup().isVisible());
}

} // namespace
