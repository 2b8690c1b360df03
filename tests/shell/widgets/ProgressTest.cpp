#include "platform/ui/UiTest.h"
#include "shell/widgets/CustomProgress.h"
#include "shell/widgets/SVKitColors.h"
#include "shell/widgets/SVSliderCell.h"
#include "shell/widgets/YHProgressView.h"

namespace {

using ui::Rect;
using ui::testing::caseName;
using ui::testing::UiTest;
using Kind = ui::headless::RecordingGraphicsContext::Kind;

struct PresentCase {
    std::string name;
    double maxValue;
    std::int64_t value;
    double width;
};

class Present : public UiTest, public ::testing::WithParamInterface<PresentCase> {};

// A 300-pt bar.
TEST_P(Present, TheFillIsTheValuesShareOfTheBarHeldToTheTrack) {
    const PresentCase& c = GetParam();
    auto w = window({100, 100, 400, 100});
    auto bar = std::make_shared<CustomProgress>(Rect{50, 40, 300, 8});
    w->contentView()->addSubview(bar);
    w->orderFront();
    bar->setMaxValue(c.maxValue);
    bar->setPresent(c.value);
    ui.settle();
    EXPECT_DOUBLE_EQ(bar->leftimg()->frame().width(), c.width);
    EXPECT_EQ(bar->leftimg()->frame().x(), 0);
    EXPECT_EQ(bar->bgimg()->frame(), (Rect{0, 0, 300, 8}));
}

INSTANTIATE_TEST_SUITE_P(Values, Present,
                         ::testing::Values(PresentCase{"half", 100, 50, 150}, PresentCase{"none", 100, 0, 0},
                                           PresentCase{"full", 100, 100, 300},
                                           PresentCase{"past the maximum", 100, 130, 300},
                                           PresentCase{"negative", 100, -20, 0},
                                           PresentCase{"no maximum yet", 0, 50, 0}),
                         caseName);

class Ring : public UiTest {
protected:
    void SetUp() override {
        w = window({100, 100, 200, 200});
        ring = std::make_shared<YHProgressView>(Rect{50, 50, 60, 60});
        w->contentView()->addSubview(ring);
    }
    double shown() const { return ring->progressRing().presentationStrokeEnd(); }
    void expectShown(double fraction) const { EXPECT_NEAR(shown(), fraction, 1e-9); }
    std::shared_ptr<ui::Window> w;
    std::shared_ptr<YHProgressView> ring;
};

TEST_F(Ring, TheRingStartsAtTheTopCentreAndRunsClockwise) {
    const ui::Path path = ring->ringPath();
    ASSERT_EQ(path.elements().size(), 6u);
    // Radius 30 - 5 = 25 around the half-point-shifted centre (30.5, 30.5).
    EXPECT_EQ(path.elements()[0].point, (ui::Point{30.5, 55.5}));
    for (int k = 1; k <= 4; ++k) {
        const auto& arc = path.elements()[k];
        EXPECT_EQ(arc.kind, ui::Path::Kind::Arc);
        EXPECT_EQ(arc.radius, 25);
        EXPECT_TRUE(arc.clockwise);
        EXPECT_LT(arc.endAngle, arc.startAngle);
    }
    EXPECT_EQ(ring->backgroundRing().path(), path);
    EXPECT_EQ(ring->progressRing().lineWidth(), 5);
    const auto strokes = ui.render(*w).operations(Kind::Stroke);
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0].color, ring->backgroundLineColor());
    EXPECT_EQ(strokes[1].fraction, 0);
}

TEST_F(Ring, ProgressIsHeldToZeroAndOne) {
    for (auto [given, stored] : {std::pair{1.7, 1.0}, std::pair{-0.2, 0.0}, std::pair{0.3, 0.3}}) {
        ring->setProgress(given);
        ui.settle();
        EXPECT_EQ(ring->progress(), stored);
        expectShown(stored);
        const auto* a = ring->progressRing().animation("strokeEnd");
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->duration, 0);
    }
}

TEST_F(Ring, AnimatedChangesRunFromTheLastProgressToTheNew) {
    ring->setProgress(0.5, true);
    const auto* a = ring->progressRing().animation("strokeEnd");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->duration, 0.4);
    EXPECT_EQ(a->timing, ui::TimingFunction::EaseInEaseOut);
    EXPECT_FALSE(a->removedOnCompletion);
    expectShown(0);
    ui.advance(0.2);
    expectShown(0.25);
    ui.advance(0.3);
    expectShown(0.5);

    ring->setProgress(0.8, true);
    expectShown(0.5);
    ui.advance(0.2);
    expectShown(0.65);
    ui.advance(1);
    expectShown(0.8);
    EXPECT_EQ(ring->progressRing().animationKeys(), std::vector<std::string>{"strokeEnd"});
}

struct SliderCase {
    std::string name;
    Rect frame;
    double minimum, maximum, value;
    Rect filled;
    Rect knob;
};

class Slider : public UiTest, public ::testing::WithParamInterface<SliderCase> {};

TEST_P(Slider, TheFilledPartAndTheKnobFollowTheValue) {
    const SliderCase& c = GetParam();
    auto w = window({100, 100, 400, 400});
    auto slider = std::make_shared<SVSliderCell>(c.frame);
    slider->setMinValue(c.minimum);
    slider->setMaxValue(c.maximum);
    slider->setDoubleValue(c.value);
    w->contentView()->addSubview(slider);
    const auto all = ui.render(*w).operations(Kind::Fill);
    // After the window's background: track, filled part, knob, in the slider's window coordinates.
    ASSERT_EQ(all.size(), 4u);
    const std::vector fills(all.begin() + 1, all.end());
    const ui::Point at = c.frame.origin;
    auto local = [&](Rect r) { return Rect{r.x() - at.x, r.y() - at.y, r.width(), r.height()}; };
    EXPECT_EQ(slider->leftBarRect(), c.filled);
    EXPECT_EQ(local(fills[1].area), c.filled);
    EXPECT_EQ(local(fills[2].area), c.knob);
    EXPECT_EQ(fills[0].color, svkit::rgb(212, 212, 212));
    EXPECT_EQ(fills[1].color, svkit::kTeal);
    EXPECT_EQ(fills[2].color, svkit::rgb(190, 195, 68));
}

// The bar of a 200 x 30 slider is (0, 13, 200, 4); of a 30 x 200 one (13, 0, 4, 200).
INSTANTIATE_TEST_SUITE_P(
    Values, Slider,
    ::testing::Values(
        SliderCase{"horizontal minimum", {20, 20, 200, 30}, 1, 5, 1, {0, 13, 0, 6}, {0, 5, 22, 22}},
        SliderCase{"horizontal maximum", {20, 20, 200, 30}, 1, 5, 5, {0, 13, 178, 6}, {178, 5, 22, 22}},
        SliderCase{"horizontal middle", {20, 20, 200, 30}, 1, 100, 50.5, {0, 13, 89, 6}, {89, 5, 22, 22}},
        SliderCase{"vertical minimum", {20, 20, 30, 200}, 1, 100, 1, {13, 0, 6, 0}, {5, -1, 22, 22}},
        SliderCase{"vertical maximum", {20, 20, 30, 200}, 1, 100, 100, {13, 0, 6, 178}, {5, 178, 22, 22}},
        SliderCase{"equal ends", {20, 20, 200, 30}, 3, 3, 3, {0, 13, 0, 6}, {0, 5, 22, 22}}),
    caseName);

} // namespace
