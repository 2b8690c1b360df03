/*
 * Shows the pen's spotlight and light spot on a headless screen and checks the overlay window that
 * results. A test places the pointer, sets the mode and shows the effect, then reads the window
 * back from the manager; for the spotlight, the mask is reduced to the rectangle of its circle.
 * Motion then arrives as events at the global or local monitors, and the figure is expected to end
 * centred on the pointer. The dismissal tests check what showing took: monitors, hidden cursor and
 * visible window must be given back, and once only.
 */
#include "PointerTestBed.h"
#include "platform/ui/ShapeLayer.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using pointertest::OverlayBed;

namespace {

// The overlay's frame and the outer rectangle of the mask are both compared with this, so the
// bed's main screen must have this size.
const ui::Rect kScreen{{0, 0}, {1440, 900}};

// The hole of the spotlight's mask, which is the screen's rectangle with one circle cut out of it.
ui::Rect holeOf(const SVLaserPenManager& manager) {
    // The checks sit here so that a test reading the hole also proves that mask and window shape
    // agree.
    const auto& mask = manager.fullWindow()->contentView()->layer().mask();
    EXPECT_TRUE(mask);
    // EXPECT records a failure and runs on, and ASSERT cannot be used in a function that returns a
    // value, so a missing mask has to leave here before it is dereferenced.
    if (!mask) return {};
    const auto& elements = mask->path().elements();
    EXPECT_EQ(elements.size(), 2u);
    // at() throws on a path that is too short, which fails the test instead of reading past the
    // end.
    EXPECT_EQ(elements.at(0).kind, ui::Path::Kind::Rect);
    EXPECT_EQ(elements.at(0).rect, kScreen);
    EXPECT_EQ(elements.at(1).kind, ui::Path::Kind::Oval);
    // Under even-odd a point in the rectangle alone is enclosed once and painted, while a point in
    // the circle too is enclosed twice and left clear. Non-zero could fill the hole.
    EXPECT_EQ(mask->fillRule(), ui::FillRule::EvenOdd);
    // The hole is cut out of the window as well, so clicks there reach the program below.
    EXPECT_EQ(manager.fullWindow()->shape(), mask->path());
    EXPECT_EQ(manager.fullWindow()->shapeRule(), ui::FillRule::EvenOdd);
    return elements.at(1).rect;
}

// The status picks the effect and the second call shows it, so the order matters.
void show(OverlayBed& bed, std::int64_t mode) {
    bed.manager->setLaserPenStatus(mode);
    bed.manager->showLaserPenEffect();
}

} // namespace

TEST(SVLaserPenOverlay, SpotlightDarkensTheMainScreenButACircleAtThePointerBeforeAnyMotion) {
    OverlayBed bed;
    // No event follows before the checks, so the first circle must come from the pointer's
    // position itself.
    bed.pointAt({500, 400});
    show(bed, SVLaserPenManager::kSpotlight);
    const auto& window = bed.manager->fullWindow();
    ASSERT_TRUE(window);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->level(), 125);
    EXPECT_EQ(window->frame(), kScreen);
    EXPECT_EQ(window->styleMask(), 0u);
    EXPECT_FALSE(window->isOpaque());
    EXPECT_EQ(window->contentView()->layer().backgroundColor(), (ui::Color{0, 0, 0, 0.6}));
    // The default circle is 300 across: 500 - 150 = 350 and 400 - 150 = 250.
    EXPECT_EQ(holeOf(*bed.manager), (ui::Rect{{350, 250}, {300, 300}}));
    EXPECT_EQ(bed.monitors.globalCount(), 1u);
    EXPECT_EQ(bed.monitors.localCount(), 1u);
    EXPECT_EQ(bed.ui.app().cursorHideCount(), 1);
    EXPECT_TRUE(bed.ui.server().isCursorHidden());
    EXPECT_TRUE(bed.ui.app().isActive());
}

TEST(SVLaserPenOverlay, SpotlightAlphaAndCircleComeFromTheSettings) {
    struct Case {
        double alpha;
        double circle;
    };
    // Both ends of the alpha range, then a circle wider than the screen: at 4000 the hole starts
    // at 720 - 2000 = -1280 and 450 - 2000 = -1550, without being clamped.
    for (const Case c : {Case{0, 300}, Case{1, 300}, Case{0.6, 4000}}) {
        SCOPED_TRACE(testing::Message() << c.alpha << " " << c.circle);
        OverlayBed bed(
            nlohmann::json{{"highlightedMaskAlphaKey", c.alpha}, {"highlightedCircleWKey", c.circle}});
        bed.pointAt({720, 450});
        show(bed, SVLaserPenManager::kSpotlight);
        // The expected alpha goes through a float as well, because 0.6 changes slightly when
        // narrowed and widened again.
        EXPECT_EQ(bed.manager->fullWindow()->contentView()->layer().backgroundColor(),
                  (ui::Color{0, 0, 0, static_cast<double>(static_cast<float>(c.alpha))}));
        const ui::Rect hole = holeOf(*bed.manager);
        EXPECT_EQ(hole, (ui::Rect{{720 - c.circle / 2, 450 - c.circle / 2}, {c.circle, c.circle}}));
    }
}

TEST(SVLaserPenOverlay, MotionAndLeftClicksAnywhereMoveTheEffect) {
    OverlayBed bed;
    bed.pointAt({500, 400});
    show(bed, SVLaserPenManager::kSpotlight);
    bed.moveElsewhere({100, 800});
    // 100 - 150 = -50: the circle may hang over the screen's edge.
    EXPECT_EQ(holeOf(*bed.manager).origin, (ui::Point{-50, 650}));
    bed.pointAt({900, 200});
    // This click carries no coordinates, so the new place can only come from the pointer: 900 -
    // 150 = 750 and 200 - 150 = 50.
    bed.monitors.sendGlobal({platform::EventType::LeftMouseDown});
    EXPECT_EQ(holeOf(*bed.manager).origin, (ui::Point{750, 50}));
    bed.pointAt({10, 20});
    // A local monitor hands the event on. It must come back unchanged, or our own windows would
    // miss it or see another one.
    const auto passed = bed.monitors.sendLocal({platform::EventType::MouseMoved, 0, 0, 10, 20});
    EXPECT_EQ(holeOf(*bed.manager).origin, (ui::Point{-140, -130}));
    EXPECT_EQ(passed, (platform::InputEvent{platform::EventType::MouseMoved, 0, 0, 10, 20}));
}

TEST(SVLaserPenOverlay, LightSpotIsADotOfTheSettingsColourAtThePointer) {
    OverlayBed bed(
        nlohmann::json{{"digitalLightSpotColorKey", "0 1 0 1"}, {"digitalLightSpotCircleWKey", 40}});
    bed.pointAt({300, 200});
    show(bed, SVLaserPenManager::kLightSpot);
    // The same view is read again after the move below, which shows that the dot is moved and not
    // replaced.
    const auto dot = bed.manager->digitalLightSpotView();
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->superview(), bed.manager->fullWindow()->contentView().get());
    // The dot is centred: 300 - 20 = 280 and 200 - 20 = 180. A corner radius of half the width, 20
    // of 40, makes the square view a disc.
    EXPECT_EQ(dot->frame(), (ui::Rect{{280, 180}, {40, 40}}));
    EXPECT_EQ(dot->layer().backgroundColor(), (ui::Color{0, 1, 0, 1}));
    EXPECT_EQ(dot->layer().cornerRadius(), 20);
    EXPECT_TRUE(dot->layer().masksToBounds());
    // The light spot darkens nothing, so there is no mask to cut a hole in.
    EXPECT_FALSE(bed.manager->fullWindow()->contentView()->layer().mask());
    bed.moveElsewhere({600, 500});
    EXPECT_EQ(dot->frame().origin, (ui::Point{580, 480}));
    // Only the dot shows and takes clicks.
    EXPECT_EQ(bed.manager->fullWindow()->shape(), ui::Path::oval({580, 480, 40, 40}));
    EXPECT_TRUE(bed.manager->fullWindow()->paintsBackdrop());
}

TEST(SVLaserPenOverlay, SecondLightSpotDropsTheOldDotAndWindow) {
    OverlayBed bed;
    show(bed, SVLaserPenManager::kLightSpot);
    // Holding the first dot and window keeps them alive, so the new ones cannot reuse their
    // addresses and the comparisons below mean something.
    const auto firstDot = bed.manager->digitalLightSpotView();
    const auto firstWindow = bed.manager->fullWindow();
    bed.manager->showDigitalLightSpot();
    EXPECT_EQ(firstDot->superview(), nullptr);
    EXPECT_NE(bed.manager->digitalLightSpotView(), firstDot);
    EXPECT_NE(bed.manager->fullWindow(), firstWindow);
    // One monitor of each sort: a second pair left in place would handle each motion twice.
    EXPECT_EQ(bed.monitors.globalCount(), 1u);
    EXPECT_EQ(bed.monitors.localCount(), 1u);
}

TEST(SVLaserPenOverlay, DismissOrdersOutRemovesTheMonitorsAndShowsTheCursorOnce) {
    for (std::int64_t mode : {SVLaserPenManager::kSpotlight, SVLaserPenManager::kLightSpot}) {
        SCOPED_TRACE(mode);
        OverlayBed bed;
        show(bed, mode);
        bed.manager->dismissEffect();
        // The manager still hands out its window after the dismissal; it is off the screen, not
        // gone.
        EXPECT_FALSE(bed.manager->fullWindow()->isVisible());
        EXPECT_EQ(bed.monitors.globalCount(), 0u);
        EXPECT_EQ(bed.monitors.localCount(), 0u);
        EXPECT_EQ(bed.ui.app().cursorHideCount(), 0);
        EXPECT_FALSE(bed.ui.server().isCursorHidden());
        // A further dismiss, with no hide before it, keeps the count at 0: a later hide still hides.
        bed.manager->dismissEffect();
        EXPECT_EQ(bed.ui.app().cursorHideCount(), 0);
        show(bed, mode);
        EXPECT_TRUE(bed.ui.server().isCursorHidden());
    }
}

TEST(SVLaserPenOverlay, HideDigitalLightSpotRemovesTheDot) {
    OverlayBed bed;
    show(bed, SVLaserPenManager::kLightSpot);
    // Taken before hiding, because the manager lets go of its dot and the old view must still be
    // asked for its superview.
    const auto dot = bed.manager->digitalLightSpotView();
    bed.manager->hideDigitalLightSpot();
    EXPECT_EQ(dot->superview(), nullptr);
    EXPECT_FALSE(bed.manager->digitalLightSpotView());
    EXPECT_FALSE(bed.manager->fullWindow()->isVisible());
    EXPECT_EQ(bed.monitors.globalCount(), 0u);
    EXPECT_FALSE(bed.ui.server().isCursorHidden());
}

TEST(SVLaserPenOverlay, AStepMarksOnlyTheFiguresOldAndNewPlaceForDrawing) {
    struct Case {
        std::int64_t mode;
        ui::Rect drawnAfterTheStep;
    };
    // Spotlight of 300 points and light spot of 20 (the defaults), from (500, 400) to (508, 400).
    const Case cases[] = {
        {SVLaserPenManager::kSpotlight, {{350, 250}, {308, 300}}},
        {SVLaserPenManager::kLightSpot, {{490, 390}, {28, 20}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        OverlayBed bed;
        bed.pointAt({500, 400});
        show(bed, c.mode);
        ui::Window& overlay = *bed.manager->fullWindow();
        // Showing the effect marks the window for drawing. That has to be drawn first, or the
        // step's rectangle could not be told from it.
        overlay.displayIfNeeded();
        ASSERT_FALSE(overlay.viewsNeedDisplay());
        bed.moveElsewhere({508, 400});
        EXPECT_TRUE(overlay.viewsNeedDisplay());
        // The union of both places: the hole goes from 350..650 to 358..658, so 350..658 is 308
        // wide; the dot goes from 490..510 to 498..518, which is 28 wide.
        EXPECT_EQ(overlay.dirtyRect(), c.drawnAfterTheStep);
        overlay.displayIfNeeded();
        EXPECT_FALSE(overlay.dirtyRect());
        // Any other change still draws the whole window.
        overlay.contentView()->setNeedsDisplay(true);
        // An empty dirtyRect has two readings: nothing to draw, as above, or the whole window, as
        // here. viewsNeedDisplay() tells them apart.
        EXPECT_FALSE(overlay.dirtyRect());
    }
}
