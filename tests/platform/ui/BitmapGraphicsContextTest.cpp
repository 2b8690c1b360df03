/*
 * Paints into small in-memory bitmaps and compares single pixels or raw bytes, so the expected
 * colours are exact. Drawing coordinates run upwards from the bottom while bitmap rows run
 * downwards from the top, and the tests convert between the two. They cover fill rules, blending,
 * clipping, image placement and operations that are only logged.
 */
#include "platform/ui/BitmapGraphicsContext.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using Pixel = Bitmap::Pixel;
constexpr Pixel kClear{0, 0, 0, 0};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Color kRedColor{1, 0, 0, 1};

// The pixel under the point (x, y) of the y-up drawing space.
Pixel at(const Bitmap& b, double x, double y) {
    // Turns the y-up point into a row counted from the top: in a bitmap 24 high, y = 3 is row 20.
    // Fractions are cut off, so y = 0.5 means the bottom row.
    return b.pixel(int(x), b.height() - 1 - int(y));
}

// Inside points must have the full colour and outside points must be untouched, so a point on a
// partly covered edge pixel would fit neither list.
struct ShapeCase {
    std::string name;
    Path path;
    FillRule rule;
    std::vector<Point> inside;
    std::vector<Point> outside;
};

TEST(BitmapGraphicsContext, FillsTheShapesOfAPath) {
    // Far edges are exclusive: the first rectangle spans x 2 to 6 and y 3 to 8, so pixel (5, 7) is
    // painted but x = 6 and y = 8 are not. The two cases with an oval in a rectangle use the same
    // path; its middle, covered twice, stays clear under EvenOdd and is painted under NonZero.
    const ShapeCase cases[] = {
        {"rect",
         Path::rect({2, 3, 4, 5}),
         FillRule::NonZero,
         {{2, 3}, {5, 7}},
         {{1, 3}, {6, 3}, {2, 8}, {2, 2}}},
        {"oval",
         Path::oval({0, 0, 20, 10}),
         FillRule::NonZero,
         {{10, 5}, {1, 5}, {10, 0.5}},
         {{0, 0}, {19, 9}}},
        {"rounded rect",
         Path::roundedRect({0, 0, 20, 20}, 6),
         FillRule::NonZero,
         {{10, 0}, {0, 10}, {3, 3}},
         {{0, 0}, {19, 19}, {0.9, 19}}},
        {"rect with a hole",
         Path::rect({0, 0, 20, 20}).addOval({5, 5, 10, 10}),
         FillRule::EvenOdd,
         {{1, 1}, {5, 5}},
         {{10, 10}, {12, 8}}},
        {"overlap non-zero",
         Path::rect({0, 0, 20, 20}).addOval({5, 5, 10, 10}),
         FillRule::NonZero,
         {{1, 1}, {10, 10}},
         {{20, 20}}},
    };
    for (const auto& c : cases) {
        // A new bitmap for each case, so paint from one shape cannot pass for another's.
        Bitmap b(24, 24, Bitmap::Format::ARGB8);
        BitmapGraphicsContext g(b);
        g.fill(c.path, kRedColor, c.rule);
        for (Point p : c.inside)
            EXPECT_EQ(at(b, p.x, p.y), kRed) << c.name << " " << p.x << "," << p.y;
        for (Point p : c.outside)
            EXPECT_EQ(at(b, p.x, p.y), kClear) << c.name << " " << p.x << "," << p.y;
    }
}

TEST(BitmapGraphicsContext, WritesAlphaFirstPremultipliedRowsFromTheTop) {
    Bitmap b(2, 2, Bitmap::Format::ARGB8);
    BitmapGraphicsContext g(b);
    // The bottom row, in y-up coordinates, is the bitmap's last row.
    g.fill(Path::rect({0, 0, 2, 1}), {1, 0.5, 0, 0.5}, FillRule::NonZero);
    // Bytes are alpha, red, green, blue. Alpha 0.5 gives 127.5, rounded to 128; red is 1 x 0.5,
    // also 128; green is 0.5 x 0.5 x 255 = 63.75, rounded to 64. The top row comes first and is
    // untouched.
    const std::vector<std::uint8_t> expected = {0, 0, 0, 0, 0, 0, 0, 0, 128, 128, 64, 0, 128, 128, 64, 0};
    EXPECT_EQ(std::vector<std::uint8_t>(b.bytes().begin(), b.bytes().end()), expected);
}

TEST(BitmapGraphicsContext, BlendsSourceOverWithTheContextAlpha) {
    Bitmap b(1, 1, Bitmap::Format::ARGB8);
    BitmapGraphicsContext g(b);
    g.fill(Path::rect({0, 0, 1, 1}), {0, 0, 1, 1}, FillRule::NonZero);
    g.save();
    g.setAlpha(0.5);
    g.fill(Path::rect({0, 0, 1, 1}), kRedColor, FillRule::NonZero);
    g.restore();
    // Half of red gives 128, blue keeps the remaining 127 of 255, and the opaque background keeps
    // alpha at 255.
    EXPECT_EQ(b.pixel(0, 0), (Pixel{128, 0, 127, 255}));
}

TEST(BitmapGraphicsContext, ClipsUntilRestored) {
    Bitmap b(10, 10, Bitmap::Format::ARGB8);
    BitmapGraphicsContext g(b);
    g.save();
    g.clip(Path::rect({0, 0, 5, 10}), FillRule::NonZero);
    g.fill(Path::rect({0, 0, 10, 5}), kRedColor, FillRule::NonZero);
    g.restore();
    // Drawn after restore, so it reaches x = 7, which the clip had cut from the first fill.
    g.fill(Path::rect({0, 8, 10, 2}), kRedColor, FillRule::NonZero);
    EXPECT_EQ(at(b, 2, 2), kRed);
    EXPECT_EQ(at(b, 7, 2), kClear);
    EXPECT_EQ(at(b, 7, 9), kRed);
}

TEST(BitmapGraphicsContext, DrawsImagesUprightWithoutSmoothingInAnyCoordinateSpace) {
    // A 2 x 2 picture: red at the top left, the rest opaque white.
    auto picture = std::make_shared<Bitmap>(2, 2, Bitmap::Format::RGBA8);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            picture->setPixel(x, y, x == 0 && y == 0 ? kRed : Pixel{255, 255, 255, 255});
    const Image image("picture", {2, 2}, picture);
    for (bool flipped : {false, true}) {
        Bitmap b(12, 12, Bitmap::Format::ARGB8);
        BitmapGraphicsContext g(b);
        // The space is 10 high and starts at y = 2. Flipped, y = 0 is its top edge at 12, so the
        // 8-high image covers 4 to 12; otherwise it covers 2 to 10. That is where the two values
        // of bottom come from.
        g.setCoordinateSpace({{2, 2, 10, 10}, {}, flipped});
        g.drawImage(image, {0, 0, 8, 8});
        // Placed at (2, 2) or, flipped, at the top of the space; either way red stays at the top left.
        const double bottom = flipped ? 4 : 2;
        // Each source pixel becomes a 4 x 4 block, so red covers x 2 to 5. Pure red at x = 5
        // beside pure white at x = 6 shows that no blending happens at the seam.
        EXPECT_EQ(at(b, 2, bottom + 7), kRed) << flipped;
        EXPECT_EQ(at(b, 5, bottom + 4), kRed) << flipped;
        EXPECT_EQ(at(b, 6, bottom + 4), (Pixel{255, 255, 255, 255})) << flipped;
        EXPECT_EQ(at(b, 2, bottom + 3), (Pixel{255, 255, 255, 255})) << flipped;
        EXPECT_EQ(at(b, 1, bottom), kClear) << flipped;
    }
}

TEST(BitmapGraphicsContext, LogsWhatItCannotPaint) {
    Bitmap b(4, 4, Bitmap::Format::ARGB8);
    BitmapGraphicsContext g(b);
    platform::LogCapture log;
    g.stroke(Path::rect({0, 0, 4, 4}), kRedColor, 1, 1);
    g.drawText("hi", {}, kRedColor, {0, 0, 4, 4});
    // The diagonal edge is what cannot be filled here. One line is logged for each of the three
    // calls, and the bitmap must stay entirely zero, with no partial shape left behind.
    g.fill(Path().moveTo({0, 0}).lineTo({4, 4}).lineTo({0, 4}).close(), kRedColor, FillRule::NonZero);
    EXPECT_EQ(log.lines.size(), 3u);
    EXPECT_TRUE(log.contains("lines and arcs"));
    for (const auto byte : b.bytes())
        EXPECT_EQ(byte, 0);
}

} // namespace
} // namespace ui
