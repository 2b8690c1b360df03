/*
 * Checks the step from the model's bitmaps to QImage: each pixel format must keep colour and
 * position, and an image must be converted once and then reused.
 */
#include "platform/ui/qt/QtImages.h"

#include <gtest/gtest.h>

namespace ui::qt {
namespace {

struct FormatCase {
    std::string name;
    Bitmap::Format format;
    Bitmap::Pixel written;
    QRgb expected;
};

class Convert : public ::testing::TestWithParam<FormatCase> {};

// The written pixel is the last one of a 3 x 2 bitmap, so swapped axes or a wrong row length would
// move it. Pixel (0, 0) stays unwritten: it reads as transparent in the colour formats, but as
// opaque in grey, which has no alpha.
TEST_P(Convert, KeepsEveryPixelWhereItIs) {
    Bitmap bitmap(3, 2, GetParam().format);
    bitmap.setPixel(2, 1, GetParam().written);
    const QImage image = QtImages::convert(bitmap);
    ASSERT_EQ(image.size(), QSize(3, 2));
    EXPECT_EQ(image.pixel(2, 1), GetParam().expected);
    EXPECT_EQ(qAlpha(image.pixel(0, 0)), GetParam().format == Bitmap::Format::Gray8 ? 255 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Formats, Convert,
    ::testing::Values(FormatCase{"rgba", Bitmap::Format::RGBA8, {200, 10, 20, 255}, qRgba(200, 10, 20, 255)},
                      FormatCase{"argb", Bitmap::Format::ARGB8, {0, 175, 204, 255}, qRgba(0, 175, 204, 255)},
                      FormatCase{"grey", Bitmap::Format::Gray8, {90, 90, 90, 255}, qRgba(90, 90, 90, 255)}),
    [](const auto& info) { return info.param.name; });

TEST(QtImages, ANameWithoutPixelsGivesANullImageAndBitmapsAreConvertedOnce) {
    EXPECT_TRUE(QtImages::image(Image("Icon", {22, 22})).isNull());
    auto bitmap = std::make_shared<Bitmap>(2, 2, Bitmap::Format::RGBA8);
    const Image image("dot", {2, 2}, bitmap);
    // Copies of one QImage share a cache key while a fresh conversion would get a new one, so
    // equal keys show reuse.
    EXPECT_EQ(QtImages::image(image).cacheKey(), QtImages::image(image).cacheKey());
}

} // namespace
} // namespace ui::qt
