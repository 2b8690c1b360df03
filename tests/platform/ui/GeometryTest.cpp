#include "platform/ui/UiTest.h"

namespace ui::testing {
namespace {

struct ConversionCase {
    const char* name;
    bool parentFlipped;
    bool childFlipped;
    Point inChild;
    Point inParent;
};

// The child sits at (10, 20) size 100 x 50 in a 300 x 200 parent, whichever way the parent runs.
const ConversionCase kConversions[] = {
    {"both unflipped", false, false, {5, 5}, {15, 25}},
    {"flipped child in unflipped parent", false, true, {5, 5}, {15, 65}},
    {"unflipped child in flipped parent", true, false, {5, 5}, {15, 65}},
    {"both flipped", true, true, {5, 5}, {15, 25}},
};

class Conversion : public UiTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(Conversion, MapsPointsBothWays) {
    const ConversionCase& c = GetParam();
    auto parent = std::make_shared<View>(Rect{0, 0, 300, 200});
    parent->setFlipped(c.parentFlipped);
    auto child = std::make_shared<View>(Rect{10, 20, 100, 50});
    child->setFlipped(c.childFlipped);
    parent->addSubview(child);

    EXPECT_EQ(child->convertPointTo(c.inChild, parent.get()), c.inParent);
    EXPECT_EQ(child->convertPoint(c.inParent, parent.get()), c.inChild);
}

INSTANTIATE_TEST_SUITE_P(Views, Conversion, ::testing::ValuesIn(kConversions), caseName);

TEST_F(UiTest, ViewFramesReachTheScreenThroughTheWindow) {
    auto w = window({100, 200, 400, 300}, Window::Borderless);
    auto flipped = std::make_shared<View>(Rect{0, 0, 400, 300});
    flipped->setFlipped(true);
    auto card = std::make_shared<View>(Rect{20, 10, 50, 40});
    flipped->addSubview(card);
    w->setContentView(flipped);

    // 10 below the top of a 300-high window whose bottom is at y = 200.
    EXPECT_EQ(card->frameInScreen(), (Rect{120, 450, 50, 40}));
    EXPECT_EQ(w->convertPointFromScreen({150, 260}), (Point{50, 60}));
    EXPECT_EQ(w->convertRectToScreen({1, 2, 3, 4}), (Rect{101, 202, 3, 4}));
}

TEST_F(UiTest, TitledWindowsKeepTheirTitleBarOutOfTheContent) {
    auto w = window({100, 100, 400, 300}, Window::Titled);
    EXPECT_EQ(w->frame(), (Rect{100, 100, 400, 300 + Window::kTitleBarHeight}));
    EXPECT_EQ(w->contentView()->frame(), (Rect{0, 0, 400, 300}));
}

TEST_F(UiTest, BoundsOriginShiftsWhatTheSubviewsShow) {
    auto clip = std::make_shared<View>(Rect{0, 0, 100, 100});
    auto document = std::make_shared<View>(Rect{0, 0, 100, 400});
    clip->addSubview(document);
    clip->setBoundsOrigin({0, 300});
    EXPECT_EQ(document->convertPointTo({0, 350}, clip.get()), (Point{0, 350}));
    EXPECT_EQ(clip->convertPointTo({0, 350}, nullptr), (Point{0, 50}));
}

TEST_F(UiTest, CentringUsesTheMainScreensVisibleFrame) {
    ui.server().setScreens({Screen({0, 0, 1000, 800}, {0, 0, 1000, 775})});
    auto w = window({0, 0, 400, 175}, Window::Borderless);
    w->center();
    EXPECT_EQ(w->frame().origin, (Point{300, 400}));
}

} // namespace
} // namespace ui::testing
