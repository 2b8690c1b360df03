// Drop shadows painted by the Qt backend: repaints reuse the shadows of the shapes they painted last,
// so these check that a shape right after another still gets its own.
#include "platform/ui/qt/QtFixture.h"
#include "platform/ui/qt/QtGraphicsContext.h"

#include <QImage>
#include <QPainter>

namespace ui::qt::testing {
namespace {

constexpr int kWidth = 200, kHeight = 100;

// A white card with a shadow of `color` around it on white ground; the card's frame has y up.
QImage card(Rect frame, Color color) {
    QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    QtGraphicsContext g(painter, kHeight);
    Shadow shadow;
    shadow.color = color;
    shadow.opacity = 1;
    shadow.radius = 4;
    shadow.offset = {0, 0};
    g.setShadow(shadow);
    g.fill(Path::rect(frame), Color::white(), FillRule::NonZero);
    return image;
}

class QtShadow : public QtTest {};

TEST_F(QtShadow, EachShapeAndColourGetsItsOwnShadowAlsoRightAfterAnother) {
    const Color black{0, 0, 0, 1}, red{1, 0, 0, 1};
    const QImage narrow = card({20, 30, 40, 40}, black);
    const QImage wide = card({20, 30, 120, 40}, black);
    const QImage redWide = card({20, 30, 120, 40}, red);
    // Two points right of the wide card's right edge, at its middle height.
    const QPoint beside(142, 50);
    EXPECT_EQ(narrow.pixelColor(beside), QColor(Qt::white));
    EXPECT_LT(wide.pixelColor(beside).lightness(), 245);
    EXPECT_GT(redWide.pixelColor(beside).red(), redWide.pixelColor(beside).green() + 10);
    // The first shape again paints as it did.
    EXPECT_EQ(card({20, 30, 40, 40}, black), narrow);
}

} // namespace
} // namespace ui::qt::testing
