// The translation window through the popup facade on the headless toolkit: its place and height, the
// recognition-only layout, the result kept during a translation, the language pick that translates again,
// copying, and the hidden play controls.
#include "core/HNLLocalizedString.h"
#include "core/SVLanguageManager.h"
#include "core/SVUserInfoData.h"
#include "shell/SVShowTipWindow.h"
#include "translate/TranslateTestBed.h"

#include <gtest/gtest.h>

namespace {

using translatetest::repeated;
using translatetest::TranslateBed;

// A main screen away from the primary one's origin: the focused window lies on it.
void useScreenAwayFromOrigin(TranslateBed& bed) {
    // The second screen starts where the first ends and reaches below it, from x 1440 to 3360 and
    // from y -300 to 780. A position computed without the screen's origin therefore comes out
    // visibly wrong.
    bed.ui.server().setScreens({ui::Screen({0, 0, 1440, 900}, {0, 0, 1440, 875}),
                                ui::Screen({1440, -300, 1920, 1080}, {1440, -300, 1920, 1080})});
    // At x 1500 and y 0 this window lies inside the second screen, which makes that one the main
    // screen.
    bed.ui.server().setFocusedWindowFrame(ui::Rect{1500, 0, 400, 300});
}

TEST(SVTranslateWindow, SitsAtTheMainScreensLowerRightForShortAndLongTexts) {
    for (int times : {1, 400}) {
        SCOPED_TRACE(times);
        TranslateBed bed;
        useScreenAwayFromOrigin(bed);
        const std::string text = repeated("翻译的文字 ", times);
        bed.tool.showTranslateWindowFanText(text, text);
        const ui::Rect frame = bed.window().frame();
        // The window keeps 20 from the right edge, 3360 - 20 = 3340, and 100 from the bottom, -300
        // + 100 = -200. Neither depends on the length of the text, so a longer text makes the
        // window grow upwards.
        EXPECT_EQ(frame.maxX(), 1440 + 1920 - 20);
        EXPECT_EQ(frame.minY(), -300 + 100);
        EXPECT_EQ(frame.width(), 320);
        EXPECT_GE(frame.height(), 100);
        const auto& content = bed.content();
        // The height is the sum of the two panes plus a fixed 50. The source pane stops growing at
        // 250, which the text repeated 400 times puts to the test.
        EXPECT_EQ(frame.height(), content.fanWordViewHeight() + content.yiWordViewHeight() + 50);
        EXPECT_LE(content.fanWordViewHeight(), 250);
        EXPECT_TRUE(bed.window().isShow());
        EXPECT_TRUE(bed.window().isVisible());
        EXPECT_EQ(bed.window().level(), 1000);
        // Showing the translation must not make it the key window, or it would take the keyboard
        // from the program the user is working in.
        EXPECT_EQ(bed.ui.keyWindow(), nullptr);
        EXPECT_EQ(bed.content().yiWordView().stringValue(), text);
        // The pop-up fills the header's height, centred in the window, whatever the window's height.
        const ui::Rect header = bed.ui.screenFrame(bed.content().headerView());
        const ui::Rect language = bed.ui.screenFrame(bed.content().languageBtn());
        EXPECT_EQ(header.maxY(), frame.maxY() - 2);
        EXPECT_EQ(language.minY(), header.minY());
        EXPECT_EQ(language.height(), 40);
        EXPECT_EQ(language.midX(), frame.midX());
    }
}

// The right edge moves from 1440 - 20 = 1420 to 3360 - 20 = 3340 with the second text, so a
// position remembered from the first showing would fail here.
TEST(SVTranslateWindow, TheScreenIsReadAgainAtEveryText) {
    TranslateBed bed;
    bed.tool.showTranslateWindowFanText("一", "");
    EXPECT_EQ(bed.window().frame().maxX(), 1420);
    useScreenAwayFromOrigin(bed);
    bed.tool.showTranslateWindowFanText("二", "");
    EXPECT_EQ(bed.window().frame().maxX(), 3340);
}

TEST(SVTranslateWindow, RecognitionOnlyShowsTheSourcePaneUnderAFixedTitle) {
    TranslateBed bed;
    SVUserInfoData::sharedInstance().setIsScreenshotsTranslate(true);
    // Recognition only is the combination of both flags, and they are read when the text is shown,
    // so they have to be set first.
    bed.tool.setIsScreenshotsOCR(true);
    bed.tool.showTranslateWindowFanText("识别的文字", "");
    auto& button = bed.content().languageBtn();
    EXPECT_FALSE(button.isEnabled());
    EXPECT_TRUE(button.imageView()->isHidden());
    EXPECT_EQ(button.titleLabel()->stringValue(), HNLLocalizedString::hnlAppLocalizedString("识别结果"));
    // Only the source pane counts towards the height now. The result pane is not removed but
    // pushed out of sight.
    EXPECT_EQ(bed.window().frame().height(), bed.content().fanWordViewHeight() + 50);
    // The result pane lies below the window's bottom edge.
    EXPECT_LT(bed.ui.screenFrame(bed.content().yiWordView()).maxY(), bed.window().frame().minY() + 10);

    // A selected-text translation afterwards brings the pop-up back.
    bed.tool.setIsScreenshotsOCR(false);
    // These tests call the tool directly, so the flags that the manager clears for a selection
    // have to be cleared by hand.
    SVUserInfoData::sharedInstance().setIsScreenshotsTranslate(false);
    bed.tool.showTranslateWindowFanText("文字", "text");
    EXPECT_TRUE(button.isEnabled());
    EXPECT_FALSE(button.imageView()->isHidden());
    EXPECT_EQ(button.titleLabel()->stringValue(),
              SVLanguageManager::sharedInstance().readWordInputNameList().at(0));
}

// A text without a result is what the window gets while a translation is under way. The pane keeps
// its old text and the window its height, so nothing jumps until the answer arrives.
TEST(SVTranslateWindow, AnEmptyResultKeepsTheEarlierOneAndTheHeight) {
    TranslateBed bed;
    bed.tool.showTranslateWindowFanText("第一句", repeated("An earlier result. ", 20));
    const double height = bed.window().frame().height();
    bed.tool.showTranslateWindowFanText("第二句", "");
    EXPECT_EQ(bed.content().fanWordView().stringValue(), "第二句");
    EXPECT_EQ(bed.content().yiWordView().stringValue(), repeated("An earlier result. ", 20));
    // The window's own value is empty although the pane still shows the earlier result, so the two
    // must not be taken for one another.
    EXPECT_EQ(bed.window().yiText(), "");
    EXPECT_EQ(bed.window().frame().height(), height);
}

TEST(SVTranslateWindow, APickStoresTheTargetAnnouncesItAndTranslatesAgain) {
    struct Case {
        const char* name;
        bool screenshot;
        const char* notification;
        // The position in the name list, which is also the tag stored for the chosen language.
        std::int64_t pick;
    };
    // Each mode has its own notification and its own stored tag. The last row picks item 0 again:
    // an unchanged choice still has to be announced and translated.
    const Case cases[] = {{"screenshot", true, "kUpdateSnipTranslateIndexNotification", 2},
                          {"selected text", false, "kUpdateHyperTranslateIndexNotification", 3},
                          {"the chosen item again", false, "kUpdateHyperTranslateIndexNotification", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TranslateBed bed;
        auto& languages = SVLanguageManager::sharedInstance();
        // Gives the selected-text mode a source language of its own. The screenshot case must
        // ignore it and ask with "auto".
        languages.setFromWordInputTag(2);
        SVUserInfoData::sharedInstance().setIsScreenshotsTranslate(c.screenshot);
        std::vector<std::string> posted;
        auto& center = bed.context.notificationCenter();
        // Both observers write to one list, so a notification for the wrong mode, or a second one,
        // breaks the comparison below.
        auto snip = center.addObserver("kUpdateSnipTranslateIndexNotification",
                                       [&](const platform::Notification& n) { posted.push_back(n.name); });
        auto hyper = center.addObserver("kUpdateHyperTranslateIndexNotification",
                                        [&](const platform::Notification& n) { posted.push_back(n.name); });
        bed.tool.showTranslateWindowFanText("你好", "");
        // The other mode's tag is remembered before the pick, because a pick may change only the
        // tag of the mode that is on.
        const std::uint64_t otherTag = c.screenshot ? languages.wordInputTag() : languages.screenshotsTag();
        bed.ui.click(bed.content().languageBtn());
        ASSERT_TRUE(bed.ui.pick(languages.readWordInputNameList().at(c.pick)));

        EXPECT_EQ(posted, (std::vector<std::string>{c.notification}));
        EXPECT_EQ(c.screenshot ? languages.screenshotsTag() : languages.wordInputTag(),
                  std::uint64_t(c.pick));
        EXPECT_EQ(c.screenshot ? languages.wordInputTag() : languages.screenshotsTag(), otherTag);
        ASSERT_TRUE(bed.awaitTranslation("你好"));
        const auto asked = bed.requestsTo("/api/translate");
        // Showing the text through the tool sends nothing by itself, so the single request comes
        // from the pick.
        ASSERT_EQ(asked.size(), 1u);
        const std::string from = c.screenshot ? "auto" : languages.readFromHyperTranslateLanguageCode();
        // A source code that starts with ZH is sent as ZH_CN, whichever Chinese variant was
        // chosen; other codes go out unchanged.
        EXPECT_EQ(TranslateBed::query(asked[0], "from"), from.starts_with("ZH") ? "ZH_CN" : from);
        EXPECT_EQ(TranslateBed::query(asked[0], "to"),
                  c.screenshot ? languages.readToScreenshotsTranslateLanguageCode()
                               : languages.readToHyperTranslateLanguageCode());
        EXPECT_EQ(bed.content().yiWordView().stringValue(), "T(你好)");
    }
}

TEST(SVTranslateWindow, CopyingWritesThePaneAndTipsOnlyWhenSomethingWasWritten) {
    TranslateBed bed;
    bed.tool.showTranslateWindowFanText("原文", "");
    // Put there to show that copying from an empty pane still clears the pasteboard. The earlier
    // text is gone afterwards, yet no tip appears because nothing was written.
    bed.pasteboard().setString("earlier");
    // The result pane has had no text yet.
    bed.content().yiWordView().fuzhiBtnClicked();
    EXPECT_EQ(bed.pasteboard().firstString(), std::nullopt);
    EXPECT_FALSE(bed.tool.tipWindow().isVisible());

    bed.ui.click(bed.content().fanWordView().fuzhiBtn());
    EXPECT_EQ(bed.pasteboard().firstString(), "原文");
    EXPECT_TRUE(bed.tool.tipWindow().isVisible());
    // The tip is compared through the localisation lookup, so the test holds in whichever language
    // it runs.
    EXPECT_EQ(bed.tool.tipWindow().tipContentView().tipTextField().stringValue(),
              HNLLocalizedString::hnlAppLocalizedString("复制成功"));
}

// The copy button stays visible beside the hidden controls. No player exists either, since showing
// a text does not start any speech.
TEST(SVTranslateWindow, PlayControlsStayHiddenInBothPanes) {
    TranslateBed bed;
    bed.tool.showTranslateWindowFanText("原文", "text");
    for (SVTranslateView* pane : {&bed.content().fanWordView(), &bed.content().yiWordView()}) {
        EXPECT_FALSE(bed.ui.isShown(pane->playBtn()));
        EXPECT_FALSE(bed.ui.isShown(pane->playImageView()));
        EXPECT_TRUE(bed.ui.isShown(pane->fuzhiBtn()));
        EXPECT_EQ(pane->player(), nullptr);
    }
    EXPECT_TRUE(bed.content().yiWordView().isYiView());
    EXPECT_FALSE(bed.content().fanWordView().isYiView());
}

TEST(SVTranslateWindow, TheCloseButtonHidesTheWindow) {
    TranslateBed bed;
    bed.tool.showTranslateWindowFanText("原文", "text");
    bed.ui.click(bed.window().closeBtn());
    // The window's own flag and its real visibility are separate values, and closing has to reset
    // both.
    EXPECT_FALSE(bed.window().isShow());
    EXPECT_FALSE(bed.window().isVisible());
}

} // namespace
