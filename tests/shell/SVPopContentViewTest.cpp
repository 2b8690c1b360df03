// The voice popup's heights and its press-type icon's frame series, in virtual time.
#include "shell/SVPopContentView.h"

#include "PopupTestBed.h"
#include "voice/SVAudioMonitorService.h"

#include <gtest/gtest.h>

namespace {

struct PopupBed : shelltest::PopupBed {
    std::vector<std::string> iconFrames() {
        std::vector<std::string> names;
        const ui::Animation* running = content().typeImageView().layer().animation("kAnimationKey");
        if (!running) return names;
        for (const ui::AnimationValue& v : running->values)
            names.push_back(std::get<ui::Image>(v).name());
        return names;
    }
    double iconDuration() { return content().typeImageView().layer().animation("kAnimationKey")->duration; }
};

using shelltest::repeated;

TEST(SVPopContentView, ThePopupIsAtLeast140AndGrowsWithTheTextToItsCaps) {
    struct Case {
        int characters;
        bool translated;
    };
    for (const Case& c : {Case{2, false}, Case{40, false}, Case{90, false}, Case{600, false}, Case{600, true},
                          Case{40, true}}) {
        PopupBed bed;
        SVAudioMonitorService::sharedInstance().setHadStart(true);
        const std::string text = repeated("字", c.characters);
        bed.tool.showSpeechView(text, 37);
        if (c.translated) bed.tool.showYiText(text);
        const SVWordView& fan = bed.content().fanWordView();
        const double textH = fan.textView().textH();
        const double fanHeight = std::min(textH, 200.0) + 50;
        const double expected =
            c.translated ? std::max(140.0, 2 * fanHeight + 55) : std::max(140.0, fanHeight + 40);
        EXPECT_EQ(bed.popup().frame().height(), expected) << c.characters << c.translated;
        EXPECT_EQ(bed.content().waveView().isHidden(), !c.translated);
    }
    PopupBed capped;
    SVAudioMonitorService::sharedInstance().setHadStart(true);
    capped.tool.showSpeechView(repeated("字", 2000), 37);
    EXPECT_EQ(capped.popup().frame().height(), 290);
    capped.tool.showYiText(repeated("字", 2000));
    EXPECT_EQ(capped.popup().frame().height(), 555);
}

TEST(SVPopContentView, ADismissEmptiesTheTextsButKeepsThePanelHeights) {
    PopupBed bed;
    bed.tool.showSpeechView(repeated("字", 300), 33);
    const double panel = bed.content().fanWordView().viewHeight();
    bed.tool.dismissSpeechView();
    EXPECT_EQ(bed.content().fanText(), "");
    EXPECT_EQ(bed.content().fanWordView().viewHeight(), panel);
    bed.tool.showSpeechView("短", 33);
    EXPECT_LT(bed.content().fanWordView().viewHeight(), panel);
    EXPECT_EQ(bed.popup().frame().height(), 140);
}

TEST(SVPopContentView, TheIconPlaysItsIntroThenLoopsOverTheSameDuration) {
    PopupBed bed;
    bed.tool.showSpeechView("请说话", 33);
    bed.ui.advance(0);
    const std::vector<std::string> intro = bed.iconFrames();
    ASSERT_EQ(intro.size(), 13u);
    EXPECT_EQ(intro.front(), "say_00000");
    EXPECT_EQ(intro.back(), "say_00012");
    EXPECT_DOUBLE_EQ(bed.iconDuration(), 1.3);
    EXPECT_TRUE(NSAnimateImageView::isAnimating());

    bed.ui.advance(0.5);
    const std::vector<std::string> loop = bed.iconFrames();
    ASSERT_EQ(loop.size(), 39u);
    EXPECT_EQ(loop.front(), "start_00000");
    EXPECT_EQ(loop.back(), "start_00038");
    EXPECT_DOUBLE_EQ(bed.iconDuration(), 1.3);
    EXPECT_DOUBLE_EQ(NSAnimateImageView::frameInterval(), 1.3 / 39);

    // A change while the loop runs keeps the loop's frames.
    bed.tool.showSpeechView("翻译", 37);
    bed.ui.advance(0);
    EXPECT_EQ(bed.iconFrames().size(), 39u);
}

TEST(SVPopContentView, EveryFrameAndPictureIsShipped) {
    platform::TestContext context;
    for (std::int64_t type : {33, 35, 37}) {
        const auto frames = SVPopContentView::introFrames(type);
        EXPECT_EQ(frames.size(), 13u);
        for (const ui::Image& frame : frames)
            EXPECT_FALSE(frame.isEmpty()) << frame.name();
    }
    EXPECT_TRUE(SVPopContentView::introFrames(0).empty());
    for (const ui::Image& frame : SVPopContentView::loopFrames())
        EXPECT_FALSE(frame.isEmpty()) << frame.name();
    std::vector<std::string> tips = {"close_icon", "wave_icon", "success_icon",
                                     "error_icon", "info_icon", "download"};
    for (int level = 1; level <= 11; ++level)
        tips.push_back("laserPen_icon-" + std::to_string(level));
    for (const std::string& name : tips)
        EXPECT_FALSE(ui::Image::named(name).isEmpty()) << name;
}

} // namespace
