/*
 * Captures each screen into a part and composes pictures of any rectangle from those parts by
 * point sampling. For each output pixel the code finds the global point at its centre, looks up
 * the matching pixel of a part that holds the point, and blends it over what earlier parts left
 * there. Global y grows upward while bitmap rows run downward, so both lookups measure y from the
 * top edge.
 */
#include "platform/ui/ScreenSnapshot.h"

#include "platform/ui/Application.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace ui {
namespace {

// The part's pixel under a global point; the point lies in the part's frame.
Bitmap::Pixel sample(const ScreenSnapshot::Part& part, Point p) {
    const Bitmap& from = *part.image.bitmap();
    const Rect& f = part.frame;
    const int x = std::clamp(int((p.x - f.minX()) / f.width() * from.width()), 0, from.width() - 1);
    // With a frame from y 0 to 100 and 200 rows, a point at y 99.75 gives 0.25 / 100 * 200 = 0.5,
    // hence row 0. The clamp catches rounding at the edges.
    const int y = std::clamp(int((f.maxY() - p.y) / f.height() * from.height()), 0, from.height() - 1);
    return from.pixel(x, y);
}

// Premultiplied source over destination.
Bitmap::Pixel over(Bitmap::Pixel src, Bitmap::Pixel dst) {
    const int keep = 255 - src.alpha;
    // Adding 127 rounds the division to the nearest value. A source of 100 with alpha 128 over 200
    // gives 100 + (200 * 127 + 127) / 255 = 200.
    auto mix = [&](std::uint8_t s, std::uint8_t d) { return std::uint8_t(s + (d * keep + 127) / 255); };
    return {mix(src.red, dst.red), mix(src.green, dst.green), mix(src.blue, dst.blue),
            mix(src.alpha, dst.alpha)};
}

// sample() relies on this: it dereferences the bitmap, divides by the frame's sides and clamps to
// the last pixel.
bool drawable(const ScreenSnapshot::Part& part) {
    const auto& bitmap = part.image.bitmap();
    return bitmap && bitmap->width() > 0 && bitmap->height() > 0 && !part.frame.isEmpty();
}

} // namespace

ScreenSnapshot ScreenSnapshot::ofScreens() {
    const WindowServer& server = Application::shared().windowServer();
    std::vector<Part> parts;
    for (const Screen& screen : server.screens())
        if (std::optional<Image> picture = server.captureRect(screen.frame()))
            parts.push_back({screen.frame(), std::move(*picture)});
    return ScreenSnapshot(std::move(parts));
}

Image ScreenSnapshot::image(Rect rect, double scale) const {
    const int width = std::clamp(int(std::lround(rect.width() * scale)), 0, Bitmap::kMaxSide);
    const int height = std::clamp(int(std::lround(rect.height() * scale)), 0, Bitmap::kMaxSide);
    auto bitmap = std::make_shared<Bitmap>(width, height, Bitmap::Format::RGBA8);
    for (const Part& part : parts_) {
        if (!drawable(part) || part.frame.intersectionArea(rect) <= 0) continue;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                // The half steps aim at pixel centres: at scale 2 and minX 10, the first two
                // columns sample x 10.25 and 10.75.
                const Point p{rect.minX() + (x + 0.5) / scale, rect.maxY() - (y + 0.5) / scale};
                if (part.frame.contains(p))
                    bitmap->setPixel(x, y, over(sample(part, p), bitmap->pixel(x, y)));
            }
    }
    return Image("", rect.size, std::move(bitmap));
}

std::optional<Image> ScreenSnapshot::image(Rect rect) const {
    if (rect.isEmpty() || std::none_of(parts_.begin(), parts_.end(),
                                       [&](const Part& p) { return p.frame.intersectionArea(rect) > 0; }))
        return std::nullopt;
    return image(rect, scaleFor(rect, Application::shared().windowServer().screens()));
}

double ScreenSnapshot::scaleFor(Rect rect, const std::vector<Screen>& screens) {
    double scale = 0;
    for (const Screen& screen : screens)
        if (screen.frame().intersectionArea(rect) > 0) scale = std::max(scale, screen.backingScaleFactor());
    return scale > 0 ? scale : 1;
}

} // namespace ui
