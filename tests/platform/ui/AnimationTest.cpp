/*
 * Drives layer animations by advancing the test's clock by hand and compares what is shown, what
 * is reported and when the next change is due. Adding an animation leaves the layer's own model
 * value alone; the animator derives the presented value from the elapsed time. Start and stop
 * handlers write to the fixture's log, so their order can be checked as well.
 */
#include "platform/ui/UiTest.h"

namespace ui::testing {
namespace {

// Names count from zero: the prefix say_ with 13 gives say_0 to say_12.
std::vector<AnimationValue> frames(const std::string& prefix, int count) {
    std::vector<AnimationValue> values;
    for (int i = 0; i < count; ++i)
        values.emplace_back(Image(prefix + std::to_string(i), {80, 80}));
    return values;
}

class Animations : public UiTest {
protected:
    std::shared_ptr<View> icon = std::make_shared<View>(Rect{0, 0, 80, 80});
};

TEST_F(Animations, KeyframesOfContentsShowEachFrameForAnEqualShare) {
    Animation a = Animation::keyframes(AnimatedProperty::Contents, frames("say_", 13), 1.3);
    a.repeatCount = Animation::kRepeatForever;
    icon->layer().addAnimation("kAnimationKey", a);
    // The first number is a step added to the clock, not a time. Thirteen frames in 1.3 s last 0.1
    // s each, and the steps reach 0.05, 0.15, 0.65, 1.25 and 1.35 s. The last is 0.05 s into the
    // second round, so say_0 shows again.
    const std::pair<double, const char*> timeline[] = {
        {0.05, "say_0"}, {0.1, "say_1"}, {0.5, "say_6"}, {0.6, "say_12"}, {0.1, "say_0"},
    };
    for (auto [step, expected] : timeline) {
        ui.advance(step);
        EXPECT_EQ(ui.imageName(*icon), expected);
    }
}

TEST_F(Animations, TheNextVisibleChangeIsAFrameBoundaryOrTheDisplayInterval) {
    const double display = 1.0 / 60;
    // With nothing animating there is no next change, and the optional is empty.
    EXPECT_FALSE(icon->layer().animator().secondsUntilChange(display));
    icon->layer().addAnimation("kAnimationKey",
                               Animation::keyframes(AnimatedProperty::Contents, frames("say_", 13), 1.3));
    EXPECT_NEAR(*icon->layer().animator().secondsUntilChange(display), 0.1, 1e-9);
    ui.advance(0.25);
    // At 0.25 s the third frame is showing and the next boundary is at 0.3 s.
    EXPECT_NEAR(*icon->layer().animator().secondsUntilChange(display), 0.05, 1e-9);

    icon->layer().addAnimation("fade", Animation::basic(AnimatedProperty::Opacity, 0.0, 1.0, 0.5));
    // Opacity changes continuously, so the next change is one display interval away, about 0.017
    // s, which comes before the frame boundary at 0.05 s.
    EXPECT_NEAR(*icon->layer().animator().secondsUntilChange(display), display, 1e-9);
    icon->layer().removeAllAnimations();
    EXPECT_FALSE(icon->layer().animator().secondsUntilChange(display));
}

TEST_F(Animations, StartAndStopAreReported) {
    Animation a = Animation::basic(AnimatedProperty::Opacity, 0.0, 1.0, 0.5);
    a.onStart = [&] { log.push_back("start"); };
    a.onStop = [&](bool finished) { log.push_back(finished ? "finished" : "stopped"); };
    icon->layer().addAnimation("fade", a);
    EXPECT_TRUE(log.empty()) << "the start is reported on the next turn";
    ui.settle();
    ui.advance(0.49);
    EXPECT_EQ(log, (std::vector<std::string>{"start"}));
    // Completes exactly the 0.5 s duration; the step before it stopped at 0.49 s to show that
    // nothing is reported early.
    ui.advance(0.01);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "finished"}));
    EXPECT_EQ(icon->layer().animation("fade"), nullptr) << "removed on completion";

    icon->layer().addAnimation("fade", a);
    icon->layer().removeAnimation("fade");
    // The stop is reported within removeAnimation, as the loop is not run in between, unlike the
    // start.
    EXPECT_EQ(log.back(), "stopped");
}

TEST_F(Animations, ReplacingUnderTheSameKeyStopsTheOldOne) {
    Animation a = Animation::keyframes(AnimatedProperty::Contents, frames("a", 2), 1);
    a.repeatCount = Animation::kRepeatForever;
    a.onStop = [&](bool finished) { log.push_back(finished ? "a finished" : "a stopped"); };
    icon->layer().addAnimation("k", a);
    icon->layer().addAnimation("k", Animation::keyframes(AnimatedProperty::Contents, frames("b", 2), 1));
    // The old animation's handler has run by the time addAnimation returns, and with false, as it
    // was cut short.
    EXPECT_EQ(log, (std::vector<std::string>{"a stopped"}));
    EXPECT_EQ(ui.imageName(*icon), "b0");
}

TEST_F(Animations, FillingForwardsKeepsTheLastValueAfterTheEnd) {
    icon->layer().setContents(Image("model", {}));
    Animation a = Animation::keyframes(AnimatedProperty::Contents, frames("f", 3), 0.3);
    // Both settings are needed to hold the last frame: the animation must stay on the layer after
    // its end, and it must fill forwards. With only the first, the model's contents show again, as
    // the second half checks.
    a.removedOnCompletion = false;
    a.fillsForwards = true;
    icon->layer().addAnimation("k", a);
    ui.advance(1);
    EXPECT_EQ(ui.imageName(*icon), "f2");
    a.fillsForwards = false;
    icon->layer().addAnimation("k", a);
    ui.advance(1);
    EXPECT_EQ(ui.imageName(*icon), "model");
}

TEST_F(Animations, AFrameAnimationMovesThePresentationWhileTheModelIsAtTheTarget) {
    icon->animateFrame({100, 0, 80, 80}, 0.35, TimingFunction::Linear);
    EXPECT_EQ(icon->frame(), (Rect{100, 0, 80, 80}));
    EXPECT_EQ(icon->presentationFrame(), (Rect{0, 0, 80, 80}));
    ui.advance(0.175);
    // 0.175 s is half of 0.35 s, so linear timing has covered 50 of the 100 points. The next step
    // passes the end.
    EXPECT_NEAR(icon->presentationFrame().x(), 50, 1e-6);
    ui.advance(0.2);
    EXPECT_EQ(icon->presentationFrame(), icon->frame());
}

struct EaseCase {
    double t;
    double expected;
};

class Easing : public ::testing::TestWithParam<EaseCase> {};

TEST_P(Easing, EaseInEaseOutIsSlowAtBothEnds) {
    EXPECT_NEAR(Animator::ease(TimingFunction::EaseInEaseOut, GetParam().t), GetParam().expected, 1e-3);
}

// The curve is symmetrical about its middle: the values at 0.25 and 0.75, 0.129 and 0.871, add up
// to 1.
INSTANTIATE_TEST_SUITE_P(Curve, Easing,
                         ::testing::Values(EaseCase{0, 0}, EaseCase{0.5, 0.5}, EaseCase{1, 1},
                                           EaseCase{0.25, 0.129}, EaseCase{0.75, 0.871}));

} // namespace
} // namespace ui::testing
