#include "platform/ui/qt/QtGraphicsContext.h"

#include "platform/ui/qt/QtImages.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>
#include <memory>

namespace ui::qt {
namespace {

// Paints into a 40 x 20 image (y up in the model, so model y 10 is image row 9 or 10).
template <class Draw> QImage paint(Draw draw) {
    QImage image(40, 20, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    QtGraphicsContext context(painter, 20);
    context.setCoordinateSpace({{0, 0, 40, 20}, {0, 0}, false});
    draw(context);
    painter.end();
    return image;
}

TEST(QtGraphicsContext, RoundCapsReachHalfTheWidthBeyondTheEnds) {
    for (const LineCap cap : {LineCap::Butt, LineCap::Round}) {
        const QImage image = paint([&](QtGraphicsContext& c) {
            c.setLineCap(cap);
            c.stroke(Path().moveTo({15, 10}).lineTo({25, 10}), Color{0, 0, 0, 1}, 10, 1);
        });
        EXPECT_EQ(qAlpha(image.pixel(20, 10)), 255);
        // Three points before the start: inside the round end, outside the butt one.
        EXPECT_EQ(qAlpha(image.pixel(12, 10)), cap == LineCap::Round ? 255 : 0);
    }
}

TEST(QtGraphicsContext, PicturesScaleWithHardEdgesWithoutInterpolation) {
    auto bitmap = std::make_shared<Bitmap>(2, 1, Bitmap::Format::RGBA8);
    bitmap->setPixel(0, 0, {0, 0, 0, 255});
    bitmap->setPixel(1, 0, {255, 255, 255, 255});
    const Image picture("two", {2, 1}, bitmap);
    for (const bool smooth : {true, false}) {
        const QImage image = paint([&](QtGraphicsContext& c) {
            c.setImageInterpolation(smooth);
            c.drawImage(picture, {0, 0, 40, 20});
        });
        // Just left of the middle: a blend of both pixels when smoothed, the black one when not; just right
        // of it, the white one when not.
        const int left = qRed(image.pixel(18, 10)), right = qRed(image.pixel(21, 10));
        EXPECT_EQ(left > 20, smooth) << left;
        EXPECT_EQ(right == 255, !smooth) << right;
    }
}

TEST(QtGraphicsContext, EdgesAreSmoothedOnlyWithAntialiasing) {
    for (const bool smooth : {true, false}) {
        const QImage image = paint([&](QtGraphicsContext& c) {
            c.setShouldAntialias(smooth);
            c.fill(Path::oval({5, 0, 20, 20}), Color{0, 0, 0, 1}, FillRule::NonZero);
        });
        bool partial = false;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                partial = partial || (qAlpha(image.pixel(x, y)) > 0 && qAlpha(image.pixel(x, y)) < 255);
        EXPECT_EQ(partial, smooth);
    }
}

} // namespace
} // namespace ui::qt
