/*
 * Tests how a slider turns pointer positions into values and actions, how it keeps values in range
 * and which rectangles it passes to its drawing hooks. The fixture's slider runs from 1 to 5 and
 * appends a value for each action sent. A separate table checks how an image view scales and
 * centres a picture in fixed bounds.
 */
#include "platform/ui/Slider.h"

#include "UiTest.h"
#include "platform/ui/ImageView.h"

namespace ui::testing {
namespace {

class SliderTest : public UiTest {
protected:
    void SetUp() override {
        w = window({100, 100, 300, 100});
        slider = std::make_shared<Slider>(Rect{0, 40, 220, 20});
        slider->setMinValue(1);
        slider->setMaxValue(5);
        // The cast holds because this action is set on a slider only.
        slider->setAction([this](Control& c) { values.push_back(static_cast<Slider&>(c).doubleValue()); });
        w->contentView()->addSubview(slider);
        w->makeKeyAndOrderFront();
    }
    std::shared_ptr<Window> w;
    std::shared_ptr<Slider> slider;
    std::vector<double> values;
};

TEST_F(SliderTest, DraggingTheKnobFollowsThePointerAndSendsWhileContinuous) {
    // The knob's centre runs from 10 to 210 over the values 1 to 5.
    ui.drag({100 + 10, 150}, {100 + 210, 150}, 2);
    // The press sends 1, the two moves reach x 110 and 210 and send 3 and 5, and the release sends
    // 5 once more. Halfway, 1 + 4 * 100 / 200 gives the 3.
    EXPECT_EQ(values, (std::vector<double>{1, 3, 5, 5}));
    EXPECT_EQ(slider->knobRect(), (Rect{200, 0, 20, 20}));
}

TEST_F(SliderTest, ANonContinuousSliderSendsOnceAtTheRelease) {
    slider->setContinuous(false);
    // The pointer ends far right of the slider, so the value stops at the maximum, and the moves
    // on the way send nothing.
    ui.drag({100 + 10, 150}, {100 + 500, 150}, 3);
    EXPECT_EQ(values, std::vector<double>{5});
}

TEST_F(SliderTest, ValuesAreKeptInRange) {
    slider->setDoubleValue(9);
    EXPECT_EQ(slider->doubleValue(), 5);
    // Text is parsed despite the leading space, and the resulting -3 is then raised to the minimum
    // of 1.
    slider->setStringValue(" -3");
    EXPECT_EQ(slider->doubleValue(), 1);
    EXPECT_EQ(slider->knobRect(), (Rect{0, 0, 20, 20}));
    // Setting a value in code sends no action; only the user's dragging does.
    EXPECT_TRUE(values.empty());
}

// Drawing hooks see the bar and the knob rectangles.
class HookedSlider : public Slider {
public:
    using Slider::Slider;
    // Records the rectangle and draws nothing, replacing the slider's own drawing of this part.
    void drawBar(GraphicsContext&, Rect bar, bool) override { bars.push_back(bar); }
    void drawKnob(GraphicsContext&, Rect knob) override { knobs.push_back(knob); }
    std::vector<Rect> bars, knobs;
};

TEST_F(UiTest, SliderDrawingGoesThroughTheHooks) {
    auto w = window({100, 100, 300, 300});
    // Taller than wide, which is what makes the slider vertical.
    auto vertical = std::make_shared<HookedSlider>(Rect{10, 10, 20, 120});
    vertical->setDoubleValue(0.5);
    w->contentView()->addSubview(vertical);
    w->makeKeyAndOrderFront();
    ui.render(*w);
    // The assertion also guards the indexing of the knob list below.
    ASSERT_EQ(vertical->knobs.size(), 1u);
    EXPECT_TRUE(vertical->isVertical());
    // The 4-point bar is centred in the 20-point width: (20 - 4) / 2 = 8.
    EXPECT_EQ(vertical->bars[0], (Rect{8, 0, 4, 120}));
    // The knob can travel 120 - 20 = 100 points, and the value 0.5 puts it at 50.
    EXPECT_EQ(vertical->knobs[0], (Rect{0, 50, 20, 20}));
}

struct FitCase {
    std::string name;
    ImageView::Scaling scaling;
    Size image;
    Rect expected;
};

class ImageFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ImageFit, ScalesIntoTheBoundsAndCentres) {
    // The bounds are 40 x 20. An 80 x 80 image shrinks by the smaller ratio, 20 / 80, to 20 x 20
    // and starts at x (40 - 20) / 2 = 10. Unscaled, an 80-point-wide image starts at (40 - 80) / 2
    // = -20 and overhangs both sides; an empty one lands on the centre.
    EXPECT_EQ(ImageView::fit(GetParam().image, {0, 0, 40, 20}, GetParam().scaling), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Modes, ImageFit,
    ::testing::Values(
        FitCase{"down when larger", ImageView::Scaling::ProportionallyDown, {80, 80}, {10, 0, 20, 20}},
        FitCase{"not up", ImageView::Scaling::ProportionallyDown, {10, 10}, {15, 5, 10, 10}},
        FitCase{"up", ImageView::Scaling::ProportionallyUpOrDown, {10, 10}, {10, 0, 20, 20}},
        FitCase{"axes", ImageView::Scaling::AxesIndependently, {10, 10}, {0, 0, 40, 20}},
        FitCase{"none", ImageView::Scaling::None, {80, 10}, {-20, 5, 80, 10}},
        FitCase{"empty", ImageView::Scaling::None, {0, 0}, {20, 10, 0, 0}}),
    caseName);

} // namespace
} // namespace ui::testing
