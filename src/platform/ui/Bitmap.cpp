#include "platform/ui/Bitmap.h"

#include <array>

namespace ui {
namespace {

// Where red, green, blue and alpha sit within a four-sample pixel.
struct Layout {
    std::array<int, 4> offset;
};
constexpr Layout layoutOf(Bitmap::Format format) {
    return format == Bitmap::Format::ARGB8 ? Layout{{1, 2, 3, 0}} : Layout{{0, 1, 2, 3}};
}

std::uint8_t scaled(int sample, int numerator, int denominator) {
    return std::uint8_t((sample * numerator + denominator / 2) / denominator);
}

} // namespace

Bitmap::Pixel Bitmap::premultiplied(Pixel p) {
    return {scaled(p.red, p.alpha, 255), scaled(p.green, p.alpha, 255), scaled(p.blue, p.alpha, 255),
            p.alpha};
}

// Premultiplied samples never exceed alpha, so each straight one fits a byte; the two conversions undo each
// other exactly in that direction, which keeps an encode-decode round trip lossless.
Bitmap::Pixel Bitmap::straight(Pixel p) {
    if (p.alpha == 0) return {};
    return {scaled(p.red, 255, p.alpha), scaled(p.green, 255, p.alpha), scaled(p.blue, 255, p.alpha),
            p.alpha};
}

Bitmap::Bitmap(int width, int height, Format format)
    : width_(width), height_(height), format_(format),
      bytes_(std::size_t(width) * std::size_t(height) * bytesPerPixel(format)) {}

Bitmap::Pixel Bitmap::pixel(int x, int y) const {
    const std::uint8_t* at = row(y).data() + std::size_t(x) * bytesPerPixel(format_);
    if (format_ == Format::Gray8) return {at[0], at[0], at[0], 255};
    const Layout layout = layoutOf(format_);
    return {at[layout.offset[0]], at[layout.offset[1]], at[layout.offset[2]], at[layout.offset[3]]};
}

void Bitmap::setPixel(int x, int y, Pixel p) {
    std::uint8_t* at = row(y).data() + std::size_t(x) * bytesPerPixel(format_);
    if (format_ == Format::Gray8) {
        at[0] = std::uint8_t((299 * p.red + 587 * p.green + 114 * p.blue + 500) / 1000);
        return;
    }
    const Layout layout = layoutOf(format_);
    at[layout.offset[0]] = p.red;
    at[layout.offset[1]] = p.green;
    at[layout.offset[2]] = p.blue;
    at[layout.offset[3]] = p.alpha;
}

} // namespace ui
