// The pixels of an image: 8 bits a sample, rows from the top down with no padding, colour premultiplied by
// alpha. Images share a bitmap once it is made and never change it, so a backend may cache what it derives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace ui {

class Bitmap {
public:
    // Byte order within a pixel. Decoded files are RGBA8 (what painters take without conversion), the
    // drawing surface is ARGB8 (alpha first), a QR code is one grey sample without alpha.
    enum class Format { Gray8, RGBA8, ARGB8 };

    // One pixel in RGBA order, premultiplied.
    struct Pixel {
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
        std::uint8_t alpha = 0;
        bool operator==(const Pixel&) const = default;
    };
    // Between straight alpha (files, colours) and the premultiplied samples we keep.
    static Pixel premultiplied(Pixel straight);
    static Pixel straight(Pixel premultiplied);

    // The largest side we make or decode: beyond it a picture is a mistake or an attack, not a page icon.
    static constexpr int kMaxSide = 16384;
    static bool fits(long long width, long long height) {
        return width >= 0 && height >= 0 && width <= kMaxSide && height <= kMaxSide;
    }

    // All samples zero (transparent, or black for grey). Sides must satisfy fits().
    Bitmap(int width, int height, Format format);

    int width() const { return width_; }
    int height() const { return height_; }
    Format format() const { return format_; }
    static int bytesPerPixel(Format format) { return format == Format::Gray8 ? 1 : 4; }
    std::size_t bytesPerRow() const { return std::size_t(width_) * bytesPerPixel(format_); }

    std::span<const std::uint8_t> bytes() const { return bytes_; }
    std::span<std::uint8_t> bytes() { return bytes_; }
    std::span<const std::uint8_t> row(int y) const {
        return bytes().subspan(y * bytesPerRow(), bytesPerRow());
    }
    std::span<std::uint8_t> row(int y) { return bytes().subspan(y * bytesPerRow(), bytesPerRow()); }

    // (0, 0) is the top-left pixel. Grey reads as an opaque grey; writing grey keeps the colour's luma.
    Pixel pixel(int x, int y) const;
    void setPixel(int x, int y, Pixel p);

    bool operator==(const Bitmap&) const = default;

private:
    int width_;
    int height_;
    Format format_;
    std::vector<std::uint8_t> bytes_;
};

} // namespace ui
