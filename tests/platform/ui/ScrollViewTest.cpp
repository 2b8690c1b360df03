/*
 * Checks where a scroll view puts its document after scrolling to the ends, turning the wheel or
 * clicking on a scrolled row. Positions are read as the origin of the visible rectangle in
 * document coordinates, so flipped and unflipped documents give opposite numbers for the same
 * view. The parameter tables hold both orientations along with short documents and travel beyond
 * the end.
 */
#include "platform/ui/ScrollView.h"

#include "UiTest.h"

namespace ui::testing {
namespace {

// A 500-point document in a 100-point view can travel 400 points. Flipped, its top is at 0 and its
// bottom at 400; unflipped, the two swap. A 60-point document fits entirely and stays at 0 for
// both.
struct ScrollCase {
    std::string name;
    bool flipped;
    double documentHeight;
    double topY;
    double bottomY;
};

class ScrollToEnds : public UiTest, public ::testing::WithParamInterface<ScrollCase> {};

// A 100-point-high scroll view; the visible area's origin in document coordinates tells what shows.
TEST_P(ScrollToEnds, ShowTheTopAndTheBottomOfTheDocument) {
    const ScrollCase& c = GetParam();
    ScrollView scroll({0, 0, 200, 100});
    auto document = std::make_shared<View>(Rect{0, 0, 200, c.documentHeight});
    document->setFlipped(c.flipped);
    scroll.setDocumentView(document);

    scroll.scrollToTop();
    EXPECT_EQ(scroll.documentVisibleRect().y(), c.topY);
    scroll.scrollToBottom();
    EXPECT_EQ(scroll.documentVisibleRect().y(), c.bottomY);
    // Repeated from the bottom, because the first call may have found the view at the top already.
    scroll.scrollToTop();
    EXPECT_EQ(scroll.documentVisibleRect().y(), c.topY);
}

INSTANTIATE_TEST_SUITE_P(Documents, ScrollToEnds,
                         ::testing::Values(ScrollCase{"flipped tall", true, 500, 0, 400},
                                           ScrollCase{"unflipped tall", false, 500, 400, 0},
                                           ScrollCase{"flipped short", true, 60, 0, 0},
                                           ScrollCase{"unflipped short", false, 60, 0, 0}),
                         caseName);

TEST(ScrollViewPlain, ScrollingWithoutADocumentDoesNothing) {
    // This test has no fixture, so it makes the context and the driver itself, ahead of the view.
    platform::TestContext context;
    headless::UiDriver ui;
    ScrollView scroll({0, 0, 200, 100});
    scroll.scrollToTop();
    scroll.scrollToBottom();
    EXPECT_EQ(scroll.documentVisibleRect().origin, (Point{0, 0}));
}

// From y 200, a delta of 3 moves 30 points: to 170 when flipped, where the top is at 0, and to 230
// when not. A delta of 100 would move 1000 points and is held at 400.
struct WheelCase {
    std::string name;
    bool flipped;
    double deltaY;
    double y;
};

class Wheel : public UiTest, public ::testing::WithParamInterface<WheelCase> {};

// Starting in the middle of a 500-point document, one line of wheel travel moves 10 points, up towards
// the top for a positive delta, and the scroller follows.
TEST_P(Wheel, MovesTowardsTheTopForPositiveDeltas) {
    const WheelCase& c = GetParam();
    auto w = window({100, 100, 200, 100});
    auto scroll = std::make_shared<ScrollView>(Rect{0, 0, 200, 100});
    scroll->setHasVerticalScroller(true);
    auto document = std::make_shared<View>(Rect{0, 0, 200, 500});
    document->setFlipped(c.flipped);
    scroll->setDocumentView(document);
    w->contentView()->addSubview(scroll);
    w->makeKeyAndOrderFront();
    scroll->scrollToPoint({0, 200});

    // The screen point is the centre of the window, so the wheel event lands on the scroll view.
    ui.scroll({200, 150}, 0, c.deltaY);

    EXPECT_EQ(scroll->documentVisibleRect().y(), c.y);
    // The scroller counts from the top in both orientations. Flipped y 170 and unflipped y 230 are
    // both 170 points from the top, giving 170 / 400 = 0.425.
    const double fromTop = c.flipped ? c.y : 400 - c.y;
    EXPECT_DOUBLE_EQ(scroll->verticalScroller().doubleValue(), fromTop / 400);
    // The knob shows the visible share of the document, 100 of 500 points.
    EXPECT_DOUBLE_EQ(scroll->verticalScroller().knobProportion(), 0.2);
}

INSTANTIATE_TEST_SUITE_P(Directions, Wheel,
                         ::testing::Values(WheelCase{"flipped up", true, 3, 170},
                                           WheelCase{"flipped down", true, -3, 230},
                                           WheelCase{"unflipped up", false, 3, 230},
                                           WheelCase{"unflipped past the end", false, 100, 400}),
                         caseName);

// The click at window y 40 is 60 points below the view's top, which is document y 250 + 60 = 310,
// inside the row. Without the scroll offset it would be y 60 and miss the row.
TEST_F(UiTest, ADocumentSubviewIsHitThroughTheScrollPosition) {
    auto w = window({100, 100, 200, 100});
    auto scroll = std::make_shared<ScrollView>(Rect{0, 0, 200, 100});
    auto document = std::make_shared<View>(Rect{0, 0, 200, 500});
    document->setFlipped(true);
    auto row = recording({0, 300, 200, 20}, "row");
    document->addSubview(row);
    scroll->setDocumentView(document);
    w->contentView()->addSubview(scroll);
    w->makeKeyAndOrderFront();
    scroll->scrollToPoint({0, 250});
    // Row 300..320 of the document shows 50..70 points below the view's top, at window y 30..50.
    ui.click({150, 100 + 40});
    // A click is a press and a release, and both must arrive at the row.
    EXPECT_EQ(log, (std::vector<std::string>{"row down", "row up"}));
}

} // namespace
} // namespace ui::testing
