// A window shape told in bands of several rows: it covers all the shape did, at a curved edge no more
// than the rows of one band beyond it, and straight edges keep every pixel.
#include "platform/ui/qt/ShapeBands.h"

#include <QPolygon>
#include <gtest/gtest.h>

namespace ui::qt {
namespace {

// A full-screen rectangle with a circle cut out of it, as the spotlight's shape makes one.
QRegion screenWithHole(QPoint centre, int diameter) {
    const QRect circle(centre.x() - diameter / 2, centre.y() - diameter / 2, diameter, diameter);
    return QRegion(0, 0, 1920, 1080).subtracted(QRegion(circle, QRegion::Ellipse));
}

TEST(ShapeBands, ACircleEdgeTakesOneBandForSeveralRows) {
    const QRegion shape = screenWithHole({700, 540}, 300);
    const QRegion banded = coarsenedToBands(shape, 4);
    EXPECT_TRUE(shape.subtracted(banded).isEmpty());
    EXPECT_LE(banded.rectCount() * 2, shape.rectCount());
}

TEST(ShapeBands, NoPixelBeyondTheEdgeIsFartherThanOneBandFromTheShape) {
    const QRegion shape = screenWithHole({700, 540}, 300);
    const QRegion banded = coarsenedToBands(shape, 4);
    // Each added pixel has a pixel of the shape within three rows of it in the same column.
    for (const QRect& added : banded.subtracted(shape))
        for (int x = added.left(); x <= added.right(); ++x)
            for (int y = added.top(); y <= added.bottom(); ++y) {
                bool near = false;
                for (int dy = -3; dy <= 3 && !near; ++dy)
                    near = shape.contains(QPoint(x, y + dy));
                ASSERT_TRUE(near) << x << "," << y;
            }
}

TEST(ShapeBands, StraightEdgesKeepEveryPixel) {
    // The snipping overlay: a rectangle cut out of the screen, and one a single row tall.
    for (const QRect& hole : {QRect(101, 203, 300, 150), QRect(101, 203, 300, 1), QRect(5, 7, 1, 1)}) {
        const QRegion shape = QRegion(0, 0, 1920, 1080).subtracted(hole);
        EXPECT_EQ(coarsenedToBands(shape, 4), shape);
    }
}

TEST(ShapeBands, OneRowBandsOrNoneAreLeftAlone) {
    const QRegion shape = screenWithHole({700, 540}, 300);
    EXPECT_EQ(coarsenedToBands(shape, 1), shape);
    EXPECT_TRUE(coarsenedToBands(QRegion(), 4).isEmpty());
}

} // namespace
} // namespace ui::qt
