#include "pointer/SVDrawView.h"

#include "PointerTestBed.h"
#include "platform/input/MacKeySpace.h"
#include "platform/input/ShortcutBinder.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"

#include <gtest/gtest.h>

using pointertest::OverlayBed;
using Kind = ui::headless::RecordingGraphicsContext::Kind;

namespace {

// Pen mode with the pointer at `from`; each sample of the 10 ms timer finds it one step further.
struct PenBed : OverlayBed {
    PenBed(nlohmann::json stored = nlohmann::json::object()) : OverlayBed(std::move(stored)) {
        manager->setLaserPenStatus(SVLaserPenManager::kPen);
        manager->setLaserPenIndex(3);
    }
    void stroke(ui::Point from, ui::Point step, int samples) {
        pointAt(from);
        manager->showLaserPenEffect();
        for (int i = 1; i <= samples; ++i) {
            pointAt({from.x + step.x * i, from.y + step.y * i});
            ui.advance(0.01);
        }
        manager->dismissEffect();
    }
    SVDrawView& canvas() { return *manager->drawView(); }
    bool escBound() { return platform::ShortcutBinder::sharedBinder().isBound("EscShortcutKey"); }
};

std::vector<ui::Path::Element> lineTo(std::initializer_list<ui::Point> points) {
    std::vector<ui::Path::Element> out;
    for (ui::Point p : points)
        out.push_back({out.empty() ? ui::Path::Kind::MoveTo : ui::Path::Kind::LineTo, p, {}});
    return out;
}

} // namespace

TEST(SVDrawView, StrokesFollowThePointerEveryTenMillisecondsAndStayOnOneCanvas) {
    PenBed bed;
    bed.pointAt({100, 100});
    bed.manager->showLaserPenEffect();
    const auto window = bed.manager->fullWindow();
    const auto canvas = bed.manager->drawView();
    ASSERT_TRUE(window && canvas);
    EXPECT_EQ(window->contentView(), canvas);
    EXPECT_EQ(window->level(), 125);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(canvas->layer().backgroundColor(), (ui::Color{1, 1, 1, 0.001}));
    EXPECT_TRUE(bed.escBound());
    EXPECT_TRUE(bed.ui.server().isCursorHidden());
    EXPECT_EQ(bed.ui.imageName(canvas->penImageView()), "laserPenSetting_icon");
    EXPECT_EQ(canvas->penImageView().frame(), (ui::Rect{{100, 100}, {24, 24}}));

    for (ui::Point p : {ui::Point{110, 100}, ui::Point{120, 105}, ui::Point{130, 110}}) {
        bed.pointAt(p);
        bed.ui.advance(0.01);
    }
    EXPECT_EQ(canvas->drawPath().elements(), lineTo({{100, 100}, {110, 100}, {120, 105}, {130, 110}}));
    EXPECT_EQ(canvas->penImageView().frame().origin, (ui::Point{130, 110}));
    bed.manager->dismissEffect();
    EXPECT_FALSE(canvas->isSampling());
    EXPECT_TRUE(canvas->pathReleased());
    EXPECT_FALSE(bed.ui.server().isCursorHidden());
    EXPECT_TRUE(window->isVisible());
    // The pointer moving on after the end adds nothing.
    bed.pointAt({500, 500});
    bed.ui.advance(0.05);
    EXPECT_EQ(canvas->drawPath().elements().size(), 4u);

    bed.stroke({300, 300}, {0, -10}, 2);
    EXPECT_EQ(bed.manager->drawView(), canvas);
    EXPECT_EQ(bed.manager->fullWindow(), window);
    ASSERT_EQ(canvas->drawPathArray().size(), 2u);
    EXPECT_EQ(canvas->drawPathArray()[1].drawPath.elements(), lineTo({{300, 300}, {300, 290}, {300, 280}}));
    for (const SVDrawPath& record : canvas->drawPathArray()) {
        EXPECT_EQ(record.drawColor, (ui::Color{1, 0, 0, 1}));
        EXPECT_EQ(record.lineWidth, 10);
    }

    const auto strokes = bed.ui.render(*window).operations(Kind::Stroke);
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[0].area, (ui::Rect{{100, 100}, {30, 10}}));
    EXPECT_EQ(strokes[1].area, (ui::Rect{{300, 280}, {0, 20}}));
    for (const auto& s : strokes) {
        EXPECT_EQ(s.lineCap, ui::LineCap::Round);
        EXPECT_EQ(s.lineWidth, 10);
    }
}

TEST(SVDrawView, TheStrokeBeingDrawnIsPaintedWithTheFinishedOnes) {
    PenBed bed;
    bed.stroke({100, 100}, {10, 0}, 2);
    bed.pointAt({400, 400});
    bed.manager->showLaserPenEffect();
    bed.pointAt({410, 400});
    bed.ui.advance(0.01);
    const auto strokes = bed.ui.render(*bed.manager->fullWindow()).operations(Kind::Stroke);
    ASSERT_EQ(strokes.size(), 2u);
    EXPECT_EQ(strokes[1].area, (ui::Rect{{400, 400}, {10, 0}}));
}

TEST(SVDrawView, ASecondEndWithoutANewStrokeRecordsNothing) {
    PenBed bed;
    bed.stroke({100, 100}, {5, 5}, 3);
    bed.manager->dismissEffect();
    EXPECT_EQ(bed.manager->drawView()->drawPathArray().size(), 1u);
    EXPECT_EQ(bed.ui.app().cursorHideCount(), 0);
}

TEST(SVDrawView, EscAndModeChangesCloseTheCanvasAndTheNextShowStartsEmpty) {
    for (const bool byEsc : {true, false}) {
        SCOPED_TRACE(byEsc ? "Esc" : "mode key");
        PenBed bed;
        bed.stroke({100, 100}, {5, 5}, 3);
        const auto first = bed.manager->drawView();
        if (byEsc) {
            EXPECT_TRUE(bed.hotKeys.press(platform::mackey::Escape, 0));
        } else {
            bed.manager->changeLaserPenStatus(false);
            EXPECT_EQ(bed.manager->laserPenStatus(), SVLaserPenManager::kHardLaser);
        }
        EXPECT_FALSE(bed.manager->fullWindow()->isVisible());
        EXPECT_FALSE(bed.escBound());
        EXPECT_EQ(bed.hotKeys.count(), 0u);
        bed.manager->setLaserPenStatus(SVLaserPenManager::kPen);
        bed.manager->showLaserPenEffect();
        EXPECT_NE(bed.manager->drawView(), first);
        EXPECT_TRUE(bed.manager->drawView()->drawPathArray().empty());
        EXPECT_TRUE(bed.manager->fullWindow()->isVisible());
    }
}

TEST(SVDrawView, AClearCodeErasesClosesAndSetsTheArrow) {
    PenBed bed;
    bed.stroke({100, 100}, {5, 5}, 3);
    ui::setCursor(ui::Cursor::Crosshair);
    bed.manager->clearDraw();
    EXPECT_TRUE(bed.manager->drawView()->drawPathArray().empty());
    EXPECT_FALSE(bed.manager->fullWindow()->isVisible());
    EXPECT_FALSE(bed.escBound());
    EXPECT_EQ(bed.ui.cursor(), ui::Cursor::Arrow);
}

TEST(SVDrawView, WithoutACanvasClearAndStrokeEndsDoNothing) {
    PenBed bed;
    bed.manager->clearDraw();
    bed.manager->endStroke();
    bed.manager->beginStroke();
    EXPECT_FALSE(bed.manager->drawView());
    EXPECT_FALSE(bed.manager->fullWindow());
    EXPECT_EQ(bed.ui.app().cursorHideCount(), 0);
}

TEST(SVDrawView, TheShownCanvasKeepsItsColourAndWidthUntilItIsMadeAgain) {
    PenBed bed(nlohmann::json{{"drawColorKey", "0 0 1 1"}, {"drawWidthKey", 6}});
    bed.stroke({100, 100}, {5, 5}, 2);
    bed.manager->setDrawColor({0, 1, 0, 1});
    bed.manager->setDrawWidth(3);
    bed.stroke({200, 200}, {5, 5}, 2);
    for (const SVDrawPath& record : bed.manager->drawView()->drawPathArray()) {
        EXPECT_EQ(record.drawColor, (ui::Color{0, 0, 1, 1}));
        EXPECT_EQ(record.lineWidth, 6);
    }
    bed.manager->endDraw();
    bed.stroke({300, 300}, {5, 5}, 2);
    ASSERT_EQ(bed.manager->drawView()->drawPathArray().size(), 1u);
    EXPECT_EQ(bed.manager->drawView()->drawPathArray()[0].drawColor, (ui::Color{0, 1, 0, 1}));
    EXPECT_EQ(bed.manager->drawView()->lineWidth(), 3);
}
