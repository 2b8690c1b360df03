/*
 * Exercises the NSImageQZ helpers through their results: images are encoded to bytes, written to
 * files, drawn through a callback or generated as QR codes, then read back as bitmaps and checked
 * by pixel or byte. The fixture gives each test its own context and documents folder, so files
 * written by one test cannot satisfy another. Refused input is expected to yield an empty result,
 * and several tests also count the log lines it leaves. The icon tests extend the fixture with an
 * image resource and compare the decorated code against a plain one.
 */
#include "General/QZKit/NSImage+QZ.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/ui/JPEGCodec.h"
#include "platform/ui/PNGCodec.h"
#include "support/LogCapture.h"
#include "support/ScratchResources.h"
#include "support/TestContext.h"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

using ui::Bitmap;
using Pixel = Bitmap::Pixel;
constexpr Pixel kBlack{0, 0, 0, 255};
constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};

// Every pixel gets the same colour, so a lossy codec or a rescale has no edges to blur and the
// result can be tested against that colour.
ui::Image filled(int width, int height, Pixel p) {
    auto b = std::make_shared<Bitmap>(width, height, Bitmap::Format::RGBA8);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            b->setPixel(x, y, p);
    return {"", {double(width), double(height)}, b};
}

// A picture with distinct pixels, so a decoding that mixes them up shows.
ui::Image gradient() {
    // The factors keep each channel within a byte: the last pixel, (5, 3), is {200, 180, 90, 255}.
    // Width and height differ, so swapped axes show as well.
    auto b = std::make_shared<Bitmap>(6, 4, Bitmap::Format::RGBA8);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            b->setPixel(x, y, {std::uint8_t(40 * x), std::uint8_t(60 * y), 90, 255});
    return {"", {6, 4}, b};
}

// Gives nullopt both when the file cannot be read and when its content does not decode. The
// decoder gets a view into `data`, which stays alive until the call has returned.
std::optional<Bitmap> readPNG(const std::string& path) {
    bool ok = false;
    const std::string data = platform::readWholeFile(path, ok);
    if (!ok) return std::nullopt;
    return ui::PNGCodec::decode({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()}, path);
}

class NSImageQZTest : public ::testing::Test {
protected:
    // Only joins the path and creates nothing; a test that needs an existing folder has to make it
    // first.
    std::string documents(const std::string& relative) {
        return context.paths().documents() + "/" + relative;
    }
    platform::TestContext context;
};

TEST_F(NSImageQZTest, EncodesThePixelsAsPNGAndJPEG) {
    const ui::Image image = gradient();
    const auto png = ui::PNGCodec::decode(NSImageQZ::qz_PNGData(image), "png data");
    ASSERT_TRUE(png);
    // PNG is lossless, so the pixels must match exactly. JPEG is lossy, so further down only the
    // dimensions are compared.
    EXPECT_EQ(*png, *image.bitmap());
    const auto jpeg = ui::JPEGCodec::decode(NSImageQZ::qz_JPEGData(image), "jpeg data");
    ASSERT_TRUE(jpeg);
    EXPECT_EQ(jpeg->width(), 6);
    EXPECT_EQ(jpeg->height(), 4);
}

TEST_F(NSImageQZTest, AnImageWithoutPixelsEncodesToNothing) {
    platform::LogCapture log;
    // The image has a name and a size but no bitmap. The name is there to be found again in the
    // log message.
    EXPECT_TRUE(NSImageQZ::qz_PNGData(ui::Image("logo", {10, 10})).empty());
    EXPECT_TRUE(NSImageQZ::qz_JPEGData(ui::Image("logo", {10, 10})).empty());
    EXPECT_TRUE(log.contains("\"logo\" has no pixels"));
}

TEST_F(NSImageQZTest, WritesPNGFilesWhereThePathAllows) {
    // Only "folder" exists beforehand. The parents in "shots/2024/a.png" are missing, so that case
    // passes only if the write creates both levels itself.
    std::filesystem::create_directories(documents("folder"));
    struct Case {
        std::string name;
        std::string path;
        bool written;
    };
    const Case cases[] = {
        {"missing parent folders", documents("shots/2024/a.png"), true},
        {"existing folder", documents("folder/b.png"), true},
        {"empty path", "", false},
        {"bare file name", "c.png", false},
        {"onto a folder", documents("folder"), false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NSImageQZ::qz_writeToFileAsPNG(gradient(), c.path), c.written) << c.name;
        if (c.written) {
            const auto decoded = readPNG(c.path);
            ASSERT_TRUE(decoded) << c.name;
            EXPECT_EQ(*decoded, *gradient().bitmap()) << c.name;
        }
    }
    // A false result alone would not prove that nothing happened: the bare name must not have
    // reached the working directory, and the folder used as a target must still be a folder.
    EXPECT_FALSE(std::filesystem::exists("c.png"));
    EXPECT_TRUE(std::filesystem::is_directory(documents("folder")));
}

TEST_F(NSImageQZTest, ReplacesAnExistingFileAndLeavesNoTemporaryBehind) {
    const std::string path = documents("model.png");
    // The first file is 3 x 3 red and the second 6 x 4, so reading back the gradient proves that
    // the old content was replaced completely.
    ASSERT_TRUE(NSImageQZ::qz_writeToFileAsPNG(filled(3, 3, kRed), path));
    ASSERT_TRUE(NSImageQZ::qz_writeToFileAsPNG(gradient(), path));
    const auto decoded = readPNG(path);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(*decoded, *gradient().bitmap());
    // The braces make a default-constructed directory_iterator, which is the end iterator. The
    // documents folder must hold model.png alone; a leftover temporary file would raise the count
    // to 2.
    const auto entries = std::distance(std::filesystem::directory_iterator(context.paths().documents()), {});
    EXPECT_EQ(entries, 1);
}

TEST_F(NSImageQZTest, WritesJPEGFiles) {
    const std::string path = documents("photos/red.jpg");
    ASSERT_TRUE(NSImageQZ::qz_writeToFileAsJPEG(filled(16, 16, kRed), path));
    // An image without pixels must fail before any file is created at the target, which the next
    // check confirms.
    EXPECT_FALSE(NSImageQZ::qz_writeToFileAsJPEG(ui::Image("none", {4, 4}), documents("none.jpg")));
    EXPECT_FALSE(std::filesystem::exists(documents("none.jpg")));
    bool ok = false;
    const std::string data = platform::readWholeFile(path, ok);
    const auto decoded =
        ui::JPEGCodec::decode({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()}, path);
    ASSERT_TRUE(decoded);
    // JPEG may shift colours slightly, so the pixel in the middle is held to limits close to pure
    // red instead of being compared for equality.
    EXPECT_GE(decoded->pixel(8, 8).red, 250);
    EXPECT_LE(decoded->pixel(8, 8).green, 5);
}

TEST_F(NSImageQZTest, DrawsThroughTheCallbackIntoAnAlphaFirstBitmap) {
    int calls = 0;
    // The image keeps its fractional size, while the bitmap drops the fractions: 3.9 x 2.5 becomes
    // 3 x 2 pixels.
    const ui::Image image = NSImageQZ::qz_imageWithSize({3.9, 2.5}, [&](ui::GraphicsContext& g) {
        ++calls;
        // Drawing coordinates count y upwards from the bottom. In a bitmap two pixels high, the
        // unit square at y = 1 therefore covers the first row in memory.
        g.fill(ui::Path::rect({0, 1, 1, 1}), {0, 0, 1, 1}, ui::FillRule::NonZero);
    });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(image.size(), (ui::Size{3.9, 2.5}));
    ASSERT_TRUE(image.bitmap());
    const Bitmap& b = *image.bitmap();
    EXPECT_EQ(b.format(), Bitmap::Format::ARGB8);
    EXPECT_EQ(b.width(), 3);
    EXPECT_EQ(b.height(), 2);
    // Top row first; the blue square is at the top left, alpha first; the rest stays transparent.
    const std::vector<std::uint8_t> expected = {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 0, 0, //
                                                0,   0, 0, 0,   0, 0, 0, 0, 0, 0, 0, 0};
    // Comparing all 2 x 3 x 4 = 24 bytes also shows that the rows carry no padding.
    EXPECT_EQ(std::vector<std::uint8_t>(b.bytes().begin(), b.bytes().end()), expected);
}

TEST_F(NSImageQZTest, UnusableDrawingSizesGiveTheEmptyImage) {
    // Zero, negative, NaN and infinite sides are refused. So is 0.5, which would leave no whole
    // pixel, and 1e6, which is finite and positive but still not accepted.
    const ui::Size sizes[] = {{0, 10}, {10, 0.5}, {-4, 4}, {NAN, 4}, {4, INFINITY}, {1e6, 1}};
    for (const auto size : sizes) {
        // Created anew for each size, so the count below covers one call: exactly one line per
        // refusal.
        platform::LogCapture log;
        bool called = false;
        const ui::Image image =
            NSImageQZ::qz_imageWithSize(size, [&](ui::GraphicsContext&) { called = true; });
        EXPECT_FALSE(called) << size.width << " x " << size.height;
        EXPECT_FALSE(image.bitmap()) << size.width << " x " << size.height;
        EXPECT_EQ(log.lines.size(), 1u) << size.width << " x " << size.height;
    }
}

// The module at (column, row) of a code, reading the scaled bitmap at the module's centre.
struct CodeReader {
    // Held by reference, so the bitmap must outlive the reader.
    const Bitmap& bitmap;
    // Modules per side including the margin, so version 2 gives 25 + 2 = 27.
    int extent;
    double module() const { return double(bitmap.width()) / extent; }
    // Sampling at the centre keeps clear of module edges, where rounding could pick the neighbour.
    // With 10 pixels per module, column 1 is read at int(1.5 * 10) = 15.
    bool dark(int column, int row) const {
        return bitmap.pixel(int((column + 0.5) * module()), int((row + 0.5) * module())) == kBlack;
    }
    // The 7 x 7 finder pattern with its top-left module at (column, row): a dark ring, a light ring, a
    // dark 3 x 3 core.
    bool finderAt(int column, int row) const {
        for (int y = 0; y < 7; ++y)
            for (int x = 0; x < 7; ++x) {
                // The larger of the two distances from the centre numbers the square rings: 3 is
                // the outer ring, 2 the light one, 1 and 0 the core. Module (1, 3) has ring 2 and
                // must be light.
                const int ring = std::max(std::abs(x - 3), std::abs(y - 3));
                if (dark(column + x, row + y) != (ring != 2)) return false;
            }
        return true;
    }
};

TEST_F(NSImageQZTest, QRCodeHasItsFindersAndSharpModules) {
    // 19 bytes at level M need version 2: 25 modules and a margin of one on each side.
    const ui::Image code = NSImageQZ::generatingTwoDimensionalCode("https://example.com", "", 270);
    EXPECT_EQ(code.size(), (ui::Size{270, 270}));
    ASSERT_TRUE(code.bitmap());
    const Bitmap& b = *code.bitmap();
    EXPECT_EQ(b.format(), Bitmap::Format::Gray8);
    ASSERT_EQ(b.width(), 270);
    // A smoothed edge would produce grey samples; only pure black and white may occur.
    for (const auto sample : b.bytes())
        ASSERT_TRUE(sample == 0 || sample == 255);
    const CodeReader read{b, 27};
    EXPECT_TRUE(read.finderAt(1, 1));
    // A finder is 7 wide and the margin 1, so the right-hand one starts at 27 - 8 = 19 and covers
    // columns 19 to 25. The bottom one follows the same sum.
    EXPECT_TRUE(read.finderAt(27 - 8, 1));
    EXPECT_TRUE(read.finderAt(1, 27 - 8));
    // A QR code has finders in three corners only; a match in the fourth would mean a reader that
    // accepts too much.
    EXPECT_FALSE(read.finderAt(27 - 8, 27 - 8));
    // The outermost row and column on each side are the margin and must stay light.
    for (int i = 0; i < 27; ++i) {
        EXPECT_FALSE(read.dark(i, 0));
        EXPECT_FALSE(read.dark(0, i));
        EXPECT_FALSE(read.dark(i, 26));
        EXPECT_FALSE(read.dark(26, i));
    }
    // Each module is a square of 10 x 10 equal pixels.
    for (int y = 0; y < 270; ++y)
        for (int x = 0; x < 270; ++x)
            ASSERT_EQ(b.pixel(x, y), b.pixel(x / 10 * 10, y / 10 * 10));
}

TEST_F(NSImageQZTest, QRBitmapIsTheExtentTimesTheScaleInWholePixels) {
    struct Case {
        std::string text;
        double size;
        int extent;
    };
    // "A" needs version 1 (21 + 2 modules); 23 x (99 / 23) lands a hair below 99 in floating point.
    const Case cases[] = {
        {"A", 100, 23}, {"A", 99, 23}, {"https://example.com", 100, 27}, {"A", 23, 23}, {"A", 30.5, 23}};
    for (const auto& c : cases) {
        const ui::Image code = NSImageQZ::generatingTwoDimensionalCode(c.text, "", c.size);
        ASSERT_TRUE(code.bitmap()) << c.size;
        EXPECT_EQ(code.size(), (ui::Size{c.size, c.size}));
        // A size of 30.5 gives a bitmap 30 pixels wide, although the image itself still reports
        // 30.5.
        EXPECT_EQ(code.bitmap()->width(), int(std::floor(c.size + 1e-9))) << c.size;
        EXPECT_EQ(code.bitmap()->height(), code.bitmap()->width());
        for (const auto sample : code.bitmap()->bytes())
            ASSERT_TRUE(sample == 0 || sample == 255);
    }
}

TEST_F(NSImageQZTest, IllFormedTextIsEncodedWithReplacementCharacters) {
    // The literal is split because a hex escape takes every hex digit that follows, so "\xffcd"
    // would not be the byte 0xFF followed by "cd".
    const auto ill = NSImageQZ::generatingTwoDimensionalCode("ab\xff"
                                                             "cd",
                                                             "", 100);
    const auto replaced = NSImageQZ::generatingTwoDimensionalCode("ab\xef\xbf\xbd"
                                                                  "cd",
                                                                  "", 100);
    // Checked first, because two empty images might also compare equal.
    ASSERT_TRUE(ill.bitmap());
    EXPECT_EQ(ill, replaced);
}

TEST_F(NSImageQZTest, UnencodableTextOrSizeGivesTheEmptyImage) {
    struct Case {
        std::string name;
        std::string text;
        double size;
    };
    // The 3000 bytes exceed what even version 40, the largest, can hold.
    const Case cases[] = {
        {"empty text", "", 100},
        {"too long for any version", std::string(3000, 'x'), 100},
        {"zero size", "A", 0},
        {"not a number", "A", NAN},
    };
    for (const auto& c : cases) {
        platform::LogCapture log;
        const ui::Image code = NSImageQZ::generatingTwoDimensionalCode(c.text, "", c.size);
        EXPECT_FALSE(code.bitmap()) << c.name;
        EXPECT_EQ(log.lines.size(), 1u) << c.name;
        // The log may report the failure but must not quote the text; the long run of x makes a
        // leak easy to find.
        EXPECT_FALSE(log.contains("xxxx")) << c.name;
    }
}

class QRCenterIconTest : public NSImageQZTest {
protected:
    // The icon goes through the PNG encoder into the resource folder, where the name "AppIcon"
    // finds it. The inherited context is built before `resources`, which needs it.
    QRCenterIconTest() { resources.put("images/AppIcon.png", NSImageQZ::qz_PNGData(filled(32, 32, kRed))); }
    platform::ScratchResources resources{context};
};

TEST_F(QRCenterIconTest, TheIconFillsTheCentreAndLeavesTheRestOfTheCode) {
    const ui::Image plain = NSImageQZ::generatingTwoDimensionalCode("https://example.com", "", 100);
    const ui::Image withIcon = NSImageQZ::generatingTwoDimensionalCode("https://example.com", "AppIcon", 100);
    ASSERT_TRUE(withIcon.bitmap());
    EXPECT_EQ(withIcon.size(), (ui::Size{100, 100}));
    const Bitmap& b = *withIcon.bitmap();
    ASSERT_EQ(b.width(), 100);
    ASSERT_EQ(b.height(), 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            // Columns and rows 42 to 57 form a 16-pixel square with 42 pixels on either side. The
            // icon is plain red, so scaling it from 32 to 16 cannot change its colour.
            const bool centre = x >= 42 && x < 58 && y >= 42 && y < 58;
            ASSERT_EQ(b.pixel(x, y), centre ? kRed : plain.bitmap()->pixel(x, y)) << x << "," << y;
        }
}

TEST_F(QRCenterIconTest, AnUnknownIconNameLeavesThePlainCode) {
    const ui::Image plain = NSImageQZ::generatingTwoDimensionalCode("https://example.com", "", 100);
    EXPECT_EQ(NSImageQZ::generatingTwoDimensionalCode("https://example.com", "NoSuchIcon", 100), plain);
}

} // namespace
