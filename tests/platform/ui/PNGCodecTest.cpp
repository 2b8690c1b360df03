/*
 * Checks that PNG encoding loses nothing, that damaged or oversized pictures are dropped with a
 * log message, and that images can be looked up by name. The codec tests work on byte vectors in
 * memory, some of them cut short or patched. The named-image tests write such bytes into scratch
 * resources first and then load them through Image::named, which covers the path from resource to
 * shared bitmap.
 */
#include "platform/ui/PNGCodec.h"

#include "platform/ui/Image.h"
#include "support/LogCapture.h"
#include "support/ScratchResources.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

namespace ui {
namespace {

using Pixel = Bitmap::Pixel;

// A small bitmap whose every pixel differs, with opaque, translucent and fully transparent ones.
Bitmap sample(Bitmap::Format format) {
    Bitmap b(5, 3, format);
    for (int y = 0; y < b.height(); ++y)
        for (int x = 0; x < b.width(); ++x) {
            // Alpha falls from 255 through 195, 135 and 75 across the columns, and the last column
            // is 0.
            const auto alpha = std::uint8_t(x == 4 ? 0 : 255 - 60 * x);
            // The products stay within a byte: at most 50 * 4 = 200 for red and 90 * 2 = 180 for
            // green.
            b.setPixel(x, y, Bitmap::premultiplied({std::uint8_t(50 * x), std::uint8_t(90 * y), 200, alpha}));
        }
    return b;
}

// The sizes are asserted first so that the loop cannot read outside the second bitmap. A failed
// assertion leaves only this helper, and the calling test goes on.
void expectSamePixels(const Bitmap& a, const Bitmap& b) {
    ASSERT_EQ(a.width(), b.width());
    ASSERT_EQ(a.height(), b.height());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            EXPECT_EQ(a.pixel(x, y), b.pixel(x, y)) << x << "," << y;
}

std::vector<std::uint8_t> bytesOf(const std::string& text) {
    return {text.begin(), text.end()};
}

TEST(PNGCodec, RoundTripKeepsEveryPixel) {
    for (auto format : {Bitmap::Format::RGBA8, Bitmap::Format::ARGB8, Bitmap::Format::Gray8}) {
        const Bitmap original = sample(format);
        const auto png = PNGCodec::encode(original);
        ASSERT_FALSE(png.empty());
        const auto decoded = PNGCodec::decode(png, "round trip");
        ASSERT_TRUE(decoded);
        // Decoding gives RGBA8 whatever format was encoded, so the comparison goes through pixel()
        // and not through raw bytes.
        EXPECT_EQ(decoded->format(), Bitmap::Format::RGBA8);
        expectSamePixels(original, *decoded);
    }
}

TEST(PNGCodec, BrokenDataIsLoggedAndDropped) {
    const auto good = PNGCodec::encode(sample(Bitmap::Format::RGBA8));
    struct Case {
        std::string name;
        std::vector<std::uint8_t> data;
    };
    // The cuts follow the PNG layout: 8 bytes of signature, then 25 for the header chunk (length
    // 4, type 4, data 13, checksum 4), 33 together. The closing IEND chunk takes 12 bytes, so
    // removing 20 also cuts into the chunk before it.
    const Case cases[] = {
        {"empty", {}},
        {"garbage", bytesOf("this is not a picture at all, just text")},
        {"signature only", {good.begin(), good.begin() + 8}},
        {"header only", {good.begin(), good.begin() + 33}},
        {"truncated pixels", {good.begin(), good.end() - 20}},
    };
    for (const auto& c : cases) {
        platform::LogCapture log;
        EXPECT_FALSE(PNGCodec::decode(c.data, c.name)) << c.name;
        EXPECT_TRUE(log.contains("PNG " + c.name + " is dropped")) << c.name;
    }
}

TEST(PNGCodec, RefusesPicturesLargerThanAnyPage) {
    // A header that claims 100000 x 1 pixels; nothing is allocated for it.
    auto png = PNGCodec::encode(Bitmap(1, 1, Bitmap::Format::RGBA8));
    // The width is a big-endian number at offset 16, after the signature and the chunk's length
    // and type. Bytes 00 01 86 a0 make 100000.
    png[16] = 0, png[17] = 0x01, png[18] = 0x86, png[19] = 0xa0;
    platform::LogCapture log;
    EXPECT_FALSE(PNGCodec::decode(png, "huge"));
    // Exactly one line is expected, so a refusal must not be reported twice.
    EXPECT_EQ(log.lines.size(), 1u);
}

class NamedImageTest : public ::testing::Test {
protected:
    // Takes the bare name, as Image::named does, and adds the folder and extension under which the
    // lookup finds it.
    void put(const std::string& name, const std::vector<std::uint8_t>& data) {
        resources.put("images/" + name + ".png", data);
    }
    // Declared before the resources, which take it in their constructor, and therefore destroyed
    // after them.
    platform::TestContext context;
    platform::ScratchResources resources{context};
};

TEST_F(NamedImageTest, DecodesTheResourceWithItsPixelSizeAsPointSize) {
    const Bitmap original = sample(Bitmap::Format::RGBA8);
    put("icon", PNGCodec::encode(original));
    const Image image = Image::named("icon");
    EXPECT_EQ(image.name(), "icon");
    EXPECT_EQ(image.size(), (Size{5, 3}));
    ASSERT_TRUE(image.bitmap());
    expectSamePixels(original, *image.bitmap());
    EXPECT_EQ(image, Image::named("icon"));
}

TEST_F(NamedImageTest, DecodesEachPictureOnceAndFindsAPictureAddedLater) {
    // This early miss is part of the test: it must not be remembered, or the picture stored next
    // would never be found.
    EXPECT_TRUE(Image::named("late").isEmpty());
    put("late", PNGCodec::encode(sample(Bitmap::Format::RGBA8)));
    const Image first = Image::named("late");
    ASSERT_TRUE(first.bitmap());
    // A frame series swapped at every press-type change shares the decoded pixels.
    EXPECT_EQ(Image::named("late").bitmap().get(), first.bitmap().get());
}

TEST_F(NamedImageTest, BrokenOrMissingFilesGiveAnEmptyImageWithTheName) {
    auto png = PNGCodec::encode(sample(Bitmap::Format::RGBA8));
    // Half the file keeps the signature but loses the end, so the resource exists and fails only
    // in decoding.
    put("broken", {png.begin(), png.begin() + png.size() / 2});
    struct Case {
        std::string name;
        bool logged;
    };
    for (const Case& c : {Case{"broken", true}, Case{"missing", false}}) {
        platform::LogCapture log;
        const Image image = Image::named(c.name);
        EXPECT_EQ(image.name(), c.name);
        EXPECT_TRUE(image.isEmpty());
        EXPECT_FALSE(image.bitmap());
        // A missing file is an ordinary empty result and logs no such message, while a file that
        // exists but cannot be decoded is reported by its file name.
        EXPECT_EQ(log.contains("broken.png is dropped"), c.logged) << c.name;
    }
}

} // namespace
} // namespace ui
