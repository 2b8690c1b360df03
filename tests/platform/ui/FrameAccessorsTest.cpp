#include "platform/ui/UiTest.h"

namespace ui::testing {
namespace {

// Frame (10, 20, 100, 50): what each getter reads, and where each setter puts the origin for the value
// (1000, 2000) or 1000, in a flipped and an unflipped view.
struct AccessorCase {
    const char* name;
    bool flipped;
    std::function<double(const View&)> read;
    double expected;
    std::function<void(View&)> write;
    Rect after;
};

const Rect kFrame{10, 20, 100, 50};

const AccessorCase kAccessors[] = {
    {"top unflipped",
     false,
     [](const View& v) { return v.top(); },
     70,
     [](View& v) { v.setTop(1000); },
     {10, 950, 100, 50}},
    {"top flipped",
     true,
     [](const View& v) { return v.top(); },
     20,
     [](View& v) { v.setTop(1000); },
     {10, 1000, 100, 50}},
    {"bottom unflipped",
     false,
     [](const View& v) { return v.bottom(); },
     20,
     [](View& v) { v.setBottom(1000); },
     {10, 1000, 100, 50}},
    {"bottom flipped",
     true,
     [](const View& v) { return v.bottom(); },
     70,
     [](View& v) { v.setBottom(1000); },
     {10, 950, 100, 50}},
    {"right",
     false,
     [](const View& v) { return v.right(); },
     110,
     [](View& v) { v.setRight(1000); },
     {900, 20, 100, 50}},
    {"centerX",
     false,
     [](const View& v) { return v.centerX(); },
     60,
     [](View& v) { v.setCenterX(1000); },
     {950, 20, 100, 50}},
    {"centerY",
     true,
     [](const View& v) { return v.centerY(); },
     45,
     [](View& v) { v.setCenterY(1000); },
     {10, 975, 100, 50}},
    {"width",
     false,
     [](const View& v) { return v.width(); },
     100,
     [](View& v) { v.setWidth(1000); },
     {10, 20, 1000, 50}},
    {"topLeft unflipped",
     false,
     [](const View& v) { return v.topLeft().y; },
     70,
     [](View& v) {
         v.setTopLeft({1000, 2000});
     },
     {1000, 1950, 100, 50}},
    {"topLeft flipped",
     true,
     [](const View& v) { return v.topLeft().y; },
     20,
     [](View& v) {
         v.setTopLeft({1000, 2000});
     },
     {1000, 2000, 100, 50}},
    {"bottomRight unflipped",
     false,
     [](const View& v) { return v.bottomRight().x; },
     110,
     [](View& v) {
         v.setBottomRight({1000, 2000});
     },
     {900, 2000, 100, 50}},
    {"bottomRight flipped",
     true,
     [](const View& v) { return v.bottomRight().y; },
     70,
     [](View& v) {
         v.setBottomRight({1000, 2000});
     },
     {900, 1950, 100, 50}},
    {"topRight flipped",
     true,
     [](const View& v) { return v.topRight().y; },
     20,
     [](View& v) {
         v.setTopRight({1000, 2000});
     },
     {900, 2000, 100, 50}},
    {"leftBottom flipped",
     true,
     [](const View& v) { return v.leftBottom().y; },
     70,
     [](View& v) {
         v.setLeftBottom({1000, 2000});
     },
     {1000, 1950, 100, 50}},
    {"center",
     false,
     [](const View& v) { return v.center().y; },
     45,
     [](View& v) {
         v.setCenter({1000, 2000});
     },
     {950, 1975, 100, 50}},
};

class Accessors : public UiTest, public ::testing::WithParamInterface<AccessorCase> {};

TEST_P(Accessors, ReadAndMoveTheFrame) {
    const AccessorCase& c = GetParam();
    auto view = std::make_shared<View>(kFrame);
    view->setFlipped(c.flipped);
    EXPECT_EQ(c.read(*view), c.expected);
    c.write(*view);
    EXPECT_EQ(view->frame(), c.after);
}

INSTANTIATE_TEST_SUITE_P(Views, Accessors, ::testing::ValuesIn(kAccessors), caseName);

TEST_F(UiTest, WindowAccessorsAlwaysCountUpwardAndRedisplay) {
    auto w = window({10, 20, 100, 50}, Window::Borderless);
    w->orderFront();
    const int displays = ui.server().displays();
    EXPECT_EQ(w->top(), 70);
    w->setTop(1000);
    EXPECT_EQ(w->frame(), (Rect{10, 950, 100, 50}));
    EXPECT_EQ(ui.server().displays(), displays + 1) << "redrawn at once";
    w->setCenterPoint({500, 500});
    EXPECT_EQ(w->centerPoint(), (Point{500, 500}));
}

TEST_F(UiTest, MoveAnimationSlidesTheViewAndCompletesAfterItsDuration) {
    auto host = std::make_shared<View>();
    auto panel = std::make_shared<View>(Rect{0, 0, 100, 100});
    bool completed = false;
    host->moveAnimationWithView(*panel, {-100, 0, 100, 100}, [&] { completed = true; });
    ui.advance(0.3);
    EXPECT_FALSE(completed);
    EXPECT_LT(panel->presentationFrame().x(), 0);
    ui.advance(0.06);
    EXPECT_TRUE(completed);
    EXPECT_EQ(panel->presentationFrame(), (Rect{-100, 0, 100, 100}));
    host->moveAnimationWithView(*panel, {0, 0, 100, 100}, nullptr);
    ui.advance(1);
}

} // namespace
} // namespace ui::testing
