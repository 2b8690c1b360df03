/*
 * Encodes small bitmaps to JPEG, decodes the bytes again and checks size, colour and the refusal
 * of damaged input. The pattern painted by one helper feeds most of the encodings, and a second
 * helper compares pixels within a tolerance because JPEG is lossy. The damaged inputs are mostly
 * cut from a valid encoding, so that decoding has to stop at different points of the stream.
 */
#include "platform/ui/JPEGCodec.h"

#include "support/LogCapture.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace ui {
namespace {

using Pixel = Bitmap::Pixel;

// Four flat quadrants of 16 x 16 pixels (flat blocks keep JPEG's error small and predictable).
const Pixel kQuadrants[] = {{230, 20, 20, 255}, {20, 200, 40, 255}, {30, 40, 220, 255}, {128, 128, 128, 255}};

// The palette is indexed row by row over a 2 x 2 grid: pixel (20, 5) gives 0 * 2 + 1, the green
// entry.
Bitmap quadrants(Bitmap::Format format) {
    Bitmap b(32, 32, format);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            b.setPixel(x, y, kQuadrants[(y / 16) * 2 + x / 16]);
    return b;
}

// Alpha is compared exactly and against 255, not against the expected pixel, because JPEG stores
// no alpha.
void expectNear(Pixel expected, Pixel actual, int tolerance, const std::string& where) {
    EXPECT_LE(std::abs(expected.red - actual.red), tolerance) << where;
    EXPECT_LE(std::abs(expected.green - actual.green), tolerance) << where;
    EXPECT_LE(std::abs(expected.blue - actual.blue), tolerance) << where;
    EXPECT_EQ(actual.alpha, 255) << where;
}

TEST(JPEGCodec, DecodesToTheSizeAndNearTheColoursEncoded) {
    for (auto format : {Bitmap::Format::RGBA8, Bitmap::Format::ARGB8, Bitmap::Format::Gray8}) {
        const Bitmap original = quadrants(format);
        const auto jpeg = JPEGCodec::encode(original, 100);
        // Stops the test before the two reads below could run past a short result. Bytes ff d8 are
        // JPEG's start-of-image marker.
        ASSERT_GT(jpeg.size(), 2u);
        EXPECT_EQ(jpeg[0], 0xff);
        EXPECT_EQ(jpeg[1], 0xd8);
        const auto decoded = JPEGCodec::decode(jpeg, "quadrants");
        ASSERT_TRUE(decoded);
        EXPECT_EQ(decoded->width(), 32);
        EXPECT_EQ(decoded->height(), 32);
        // The middle of each quadrant, away from the edges where blocks of different colour meet.
        for (int q = 0; q < 4; ++q) {
            const int x = (q % 2) * 16 + 8, y = (q / 2) * 16 + 8;
            // Expected colours are read back from the bitmap, not from the palette, so each format
            // is compared with what it really holds.
            expectNear(original.pixel(x, y), decoded->pixel(x, y), 4, "quadrant " + std::to_string(q));
        }
    }
}

TEST(JPEGCodec, TranslucentPixelsComeOutAsIfOverBlack) {
    Bitmap b(8, 8, Bitmap::Format::ARGB8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            b.setPixel(x, y, Bitmap::premultiplied({200, 100, 50, 128}));
    const auto decoded = JPEGCodec::decode(JPEGCodec::encode(b, 100), "translucent");
    ASSERT_TRUE(decoded);
    // Premultiplying by 128/255 turns 200, 100, 50 into about 100, 50, 25, which is also the
    // colour seen over black.
    expectNear({100, 50, 25, 255}, decoded->pixel(4, 4), 3, "centre");
}

TEST(JPEGCodec, BrokenDataIsLoggedAndDropped) {
    const auto good = JPEGCodec::encode(quadrants(Bitmap::Format::RGBA8), 90);
    struct Case {
        std::string name;
        std::vector<std::uint8_t> data;
    };
    const std::string text = "not a JPEG, only words";
    const Case cases[] = {
        {"empty", {}},
        {"garbage", {text.begin(), text.end()}},
        {"marker only", {good.begin(), good.begin() + 2}},
        {"truncated header", {good.begin(), good.begin() + 100}},
        {"truncated pixels", {good.begin(), good.end() - 40}},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps an earlier case's message from satisfying this one.
        platform::LogCapture log;
        EXPECT_FALSE(JPEGCodec::decode(c.data, c.name)) << c.name;
        EXPECT_TRUE(log.contains("JPEG " + c.name + " is dropped")) << c.name;
    }
}

} // namespace
} // namespace ui
