#include "General/QZKit/NSString+QZ.h"
#include "PointerTestBed.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "pointer/SVCountDownWarningView.h"

#include <gtest/gtest.h>

using pointertest::Calls;
using pointertest::OverlayBed;

namespace {

struct CountdownBed : OverlayBed {
    explicit CountdownBed(std::int64_t index = 0, std::int64_t minutes = 0)
        : OverlayBed(nlohmann::json{{"warningTimeIndexKey", index}, {"warningTimeKey", minutes}}) {
        manager->setLaserPenCountdownSwitch(true);
    }
    Calls countdowns() const {
        Calls sent;
        for (const auto& call : calls)
            if (call.rfind("countdown ", 0) == 0) sent.push_back(call);
        return sent;
    }
    std::string label() const { return manager->countDownWarningView()->timeLabel().stringValue(); }
    bool blackScreenShows() const { return manager->fullWindow() && manager->fullWindow()->isVisible(); }
};

} // namespace

TEST(SVBlackScreen, FifteenMinutesCountDownEverySecondAndLiftTheScreenAtZero) {
    CountdownBed bed;
    int finished = 0;
    bed.manager->setLaserPenCountdownSwitch(false);
    bed.manager->enterBlackScreen();
    bed.manager->showCountDownWarningCallBack([&] { ++finished; });
    // The full time shows at once, on the black screen.
    EXPECT_EQ(bed.label(), NSStringQZ::secondToStr(900));
    const ui::Window& screen = *bed.manager->fullWindow();
    EXPECT_EQ(screen.contentView(), bed.manager->countDownWarningView());
    EXPECT_EQ(screen.contentView()->layer().backgroundColor(), (ui::Color{0, 0, 0, 1}));
    EXPECT_EQ(bed.manager->countDownWarningView()->timeLabel().frame(), (ui::Rect{420, 360, 600, 200}));
    bed.ui.advance(1);
    EXPECT_EQ(bed.label(), NSStringQZ::secondToStr(899));
    bed.ui.advance(898);
    EXPECT_EQ(bed.label(), NSStringQZ::secondToStr(1));
    EXPECT_TRUE(bed.blackScreenShows());
    EXPECT_EQ(finished, 0);
    bed.ui.advance(1);
    EXPECT_FALSE(bed.blackScreenShows());
    EXPECT_FALSE(bed.manager->isBlackScreen());
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(bed.ui.app().cursorHideCount(), 0);
    bed.ui.advance(10);
    EXPECT_EQ(finished, 1);
    Calls expected;
    for (int s = 900; s >= 0; --s)
        expected.push_back("countdown " + std::to_string(s));
    EXPECT_EQ(bed.countdowns(), expected);
}

TEST(SVBlackScreen, LengthsComeFromTheChosenEntryHeldWithinTheirRange) {
    struct Case {
        std::int64_t index, minutes;
        std::int64_t firstSent;
        const char* why;
    };
    const Case cases[] = {
        {0, 0, 900, "15 minutes"},
        {1, 0, 1800, "30 minutes"},
        {2, 0, 3600, "60 minutes"},
        {3, 45, 2700, "the user's minutes"},
        {3, 0, 0, "no minutes: lifts on the first tick"},
        {3, -5, 0, "a negative length counts as none"},
        {3, 100000, 65535, "6 000 000 seconds: the device's 16 bits are full"},
        {7, 45, 900, "an index past the list counts as the first"},
        {-1, 45, 900, "a negative index too"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        CountdownBed bed(c.index, c.minutes);
        bed.manager->enterBlackScreen();
        ASSERT_FALSE(bed.countdowns().empty());
        EXPECT_EQ(bed.countdowns().front(), "countdown " + std::to_string(c.firstSent));
        EXPECT_EQ(bed.blackScreenShows(), c.firstSent > 0);
    }
}

TEST(SVBlackScreen, ASecondStartCountsAgainFromTheFullLength) {
    CountdownBed bed;
    bed.manager->enterBlackScreen();
    bed.ui.advance(100);
    EXPECT_EQ(bed.manager->countDownNum(), 799);
    bed.manager->startWarningTimer();
    EXPECT_EQ(bed.label(), NSStringQZ::secondToStr(900));
    bed.ui.advance(1);
    EXPECT_EQ(bed.label(), NSStringQZ::secondToStr(899));
}

TEST(SVBlackScreen, WithTheSwitchOffTheScreenStaysBlackUntilQuit) {
    OverlayBed bed;
    bed.manager->enterBlackScreen();
    ASSERT_TRUE(bed.manager->fullWindow());
    EXPECT_TRUE(bed.manager->fullWindow()->isVisible());
    EXPECT_EQ(bed.manager->fullWindow()->backgroundColor(), (ui::Color{0, 0, 0, 1}));
    EXPECT_EQ(bed.manager->fullWindow()->level(), 125);
    EXPECT_EQ(bed.ui.app().cursorHideCount(), 1);
    bed.ui.advance(5000);
    EXPECT_FALSE(bed.manager->countDownWarningView());
    EXPECT_FALSE(bed.manager->isCountingDown());
    EXPECT_TRUE(bed.manager->fullWindow()->isVisible());
    bed.manager->quitBlackScreen();
    EXPECT_FALSE(bed.manager->fullWindow()->isVisible());
    EXPECT_EQ(bed.ui.app().cursorHideCount(), 0);
}

TEST(SVBlackScreen, StoppingTheCountdownLeavesAShownSpotlight) {
    {
        OverlayBed bed;
        bed.manager->setLaserPenStatus(SVLaserPenManager::kSpotlight);
        bed.manager->showLaserPenEffect();
        bed.manager->hideCountDownWarning();
        EXPECT_TRUE(bed.manager->fullWindow()->isVisible());
    }
    // On the blank screen it lifts the screen and stops the count.
    CountdownBed blank;
    blank.manager->enterBlackScreen();
    blank.manager->hideCountDownWarning();
    EXPECT_FALSE(blank.manager->fullWindow()->isVisible());
    EXPECT_FALSE(blank.manager->isCountingDown());
}
