#include "platform/ui/GIFCodec.h"

#include "platform/foundation/Log.h"
#include "platform/ui/PNGCodec.h"
#include "support/GifBytes.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using ui::Bitmap;
using ui::GIFCodec;

const std::vector<test::GifColour> kPalette{{255, 0, 0}, {0, 0, 255}, {0, 255, 0}, {255, 255, 255}};
constexpr Bitmap::Pixel kRed{255, 0, 0, 255};
constexpr Bitmap::Pixel kBlue{0, 0, 255, 255};
constexpr Bitmap::Pixel kGreen{0, 255, 0, 255};
constexpr Bitmap::Pixel kClear{};

std::span<const std::uint8_t> bytes(const std::string& data) {
    return {reinterpret_cast<const std::uint8_t*>(data.data()), data.size()};
}

test::GifFrameSpec filled(int left, int top, int width, int height, std::uint8_t index, int delay = 10) {
    return {left, top, width, height, std::vector<std::uint8_t>(std::size_t(width) * height, index), delay};
}

// Every pixel of the frame's canvas, rows from the top.
std::vector<Bitmap::Pixel> pixels(const ui::ImageFrame& frame) {
    std::vector<Bitmap::Pixel> out;
    for (int y = 0; y < frame.bitmap->height(); ++y)
        for (int x = 0; x < frame.bitmap->width(); ++x)
            out.push_back(frame.bitmap->pixel(x, y));
    return out;
}

TEST(GIFCodec, TwoFramesComeWholeWithTheirDelays) {
    const auto data = test::gifBytes(2, 1, kPalette, {filled(0, 0, 2, 1, 0, 30), filled(1, 0, 1, 1, 1, 70)});
    const auto gif = GIFCodec::decode(bytes(data), "two frames");
    ASSERT_TRUE(gif);
    EXPECT_EQ(gif->size, (ui::Size{2, 1}));
    ASSERT_EQ(gif->frames.size(), 2u);
    EXPECT_DOUBLE_EQ(gif->frames[0].duration, 0.3);
    EXPECT_DOUBLE_EQ(gif->frames[1].duration, 0.7);
    EXPECT_EQ(pixels(gif->frames[0]), (std::vector{kRed, kRed}));
    // The second frame covers only the right pixel; the left one still shows the first frame.
    EXPECT_EQ(pixels(gif->frames[1]), (std::vector{kRed, kBlue}));
}

struct DelayCase {
    int centiseconds;
    double seconds;
};

TEST(GIFCodec, DelaysUnder20MillisecondsPlayAs100) {
    for (const DelayCase c : {DelayCase{0, 0.1}, DelayCase{1, 0.1}, DelayCase{2, 0.02}, DelayCase{5, 0.05}}) {
        SCOPED_TRACE(c.centiseconds);
        const auto gif = GIFCodec::decode(
            bytes(test::gifBytes(1, 1, kPalette, {filled(0, 0, 1, 1, 0, c.centiseconds)})), "delay");
        ASSERT_TRUE(gif);
        EXPECT_DOUBLE_EQ(gif->frames[0].duration, c.seconds);
    }
}

TEST(GIFCodec, DisposalAndTransparencyShapeTheNextFrame) {
    struct Case {
        const char* name;
        int disposal;
        std::vector<Bitmap::Pixel> third;
    };
    // Frame 1 paints the whole canvas red, frame 2 paints the left pixel green with the disposal under
    // test, frame 3 paints nothing but its transparent colour over the right pixel.
    for (const auto& c :
         {Case{"kept", DISPOSE_DO_NOT, {kGreen, kRed}}, Case{"cleared", DISPOSE_BACKGROUND, {kClear, kRed}},
          Case{"restored", DISPOSE_PREVIOUS, {kRed, kRed}}}) {
        SCOPED_TRACE(c.name);
        auto second = filled(0, 0, 1, 1, 2);
        second.disposal = c.disposal;
        auto third = filled(1, 0, 1, 1, 3);
        third.transparent = 3;
        const auto gif = GIFCodec::decode(
            bytes(test::gifBytes(2, 1, kPalette, {filled(0, 0, 2, 1, 0), second, third})), c.name);
        ASSERT_TRUE(gif);
        ASSERT_EQ(gif->frames.size(), 3u);
        EXPECT_EQ(pixels(gif->frames[1]), (std::vector{kGreen, kRed}));
        EXPECT_EQ(pixels(gif->frames[2]), c.third);
    }
}

// The frame's left edge in the file, moved after giflib wrote it (its encoder keeps frames on the canvas).
void moveFrame(std::string& data, std::size_t frame, std::uint16_t left) {
    std::size_t at = 0;
    for (std::size_t i = 0; i <= frame; ++i)
        at = data.find("\x21\xF9\x04", at + 1);
    ASSERT_NE(at, std::string::npos);
    const std::size_t descriptor = at + 8;
    ASSERT_EQ(data[descriptor], ',');
    data[descriptor + 1] = static_cast<char>(left & 0xFF);
    data[descriptor + 2] = static_cast<char>(left >> 8);
}

TEST(GIFCodec, PartsOutsideTheCanvasAreCutOff) {
    auto data =
        test::gifBytes(2, 1, kPalette, {filled(0, 0, 2, 1, 0), filled(0, 0, 2, 1, 1), filled(0, 0, 2, 1, 2)});
    moveFrame(data, 1, 1);
    moveFrame(data, 2, 500);
    const auto gif = GIFCodec::decode(bytes(data), "outside");
    ASSERT_TRUE(gif);
    ASSERT_EQ(gif->frames.size(), 3u);
    EXPECT_EQ(pixels(gif->frames[1]), (std::vector{kRed, kBlue}));
    EXPECT_EQ(pixels(gif->frames[2]), (std::vector{kRed, kBlue}));
}

TEST(GIFCodec, ATruncatedFileKeepsItsWholeFrames) {
    const auto whole = test::gifBytes(4, 4, kPalette, {filled(0, 0, 4, 4, 0), filled(0, 0, 4, 4, 1)});
    const auto first = test::gifBytes(4, 4, kPalette, {filled(0, 0, 4, 4, 0)});
    platform::LogCapture log;
    // Cut inside the second frame's pixels: the first frame is whole.
    const auto cut = GIFCodec::decode(bytes(whole.substr(0, whole.size() - 4)), "cut");
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->frames.size(), 1u);
    EXPECT_TRUE(log.contains("GIF cut broke off"));
    // Cut inside the first: nothing to show.
    EXPECT_FALSE(GIFCodec::decode(bytes(first.substr(0, first.size() - 4)), "cut short"));
}

TEST(GIFCodec, WhatIsNoGifGivesNothing) {
    const std::string junk = "GIF89a\x02";
    for (const std::string& data : {std::string(), std::string("not a picture"), junk})
        EXPECT_FALSE(GIFCodec::decode(bytes(data), "junk"));
}

TEST(GIFCodec, ImagesTellTheirKindBySignature) {
    const auto gif = ui::Image::withData(
        bytes(test::gifBytes(2, 1, kPalette, {filled(0, 0, 2, 1, 0), filled(0, 0, 1, 1, 1)})), "gif");
    EXPECT_EQ(gif.size(), (ui::Size{2, 1}));
    ASSERT_EQ(gif.frames().size(), 2u);
    EXPECT_EQ(gif.bitmap(), gif.frames()[0].bitmap);
    EXPECT_EQ(gif.frame(1).bitmap(), gif.frames()[1].bitmap);

    Bitmap still(3, 2, Bitmap::Format::RGBA8);
    const auto png = ui::PNGCodec::encode(still);
    const auto picture = ui::Image::withData(png, "png");
    EXPECT_EQ(picture.size(), (ui::Size{3, 2}));
    EXPECT_TRUE(picture.frames().empty());

    platform::LogCapture log;
    EXPECT_TRUE(ui::Image::withData(bytes("<html>"), "a page").isEmpty());
    EXPECT_TRUE(log.contains("a page is no GIF, PNG or JPEG picture"));
}

} // namespace
