/*
 * Paints shapes and images pixel by pixel. A fill or image becomes a Region in bitmap coordinates;
 * cover then walks the pixels in its bounds, tests each centre against the region and the clips,
 * and blends the paint's colour over what is already there. The coordinate space, alpha and clips
 * live in one state that save copies and restore brings back. Regions are converted when they are
 * made, so a later change of coordinate space does not move a clip already set.
 */
#include "platform/ui/BitmapGraphicsContext.h"

#include "platform/foundation/Log.h"

#include <algorithm>
#include <cmath>

namespace ui {
namespace {

using Pixel = Bitmap::Pixel;

// Clamping first keeps an out-of-range component from wrapping in the byte; 0.5 gives 127.5, which
// rounds to 128.
std::uint8_t sample(double component) {
    return std::uint8_t(std::lround(std::clamp(component, 0.0, 1.0) * 255));
}

Pixel premultiplied(const Color& c) {
    return Bitmap::premultiplied({sample(c.red), sample(c.green), sample(c.blue), sample(c.alpha)});
}

// Adding 127 before dividing rounds to the nearest value instead of down: 200 by 128 is 25600 /
// 255 = 100.4, so 100.
std::uint8_t scaled(int value, int by) {
    return std::uint8_t((value * by + 127) / 255);
}

// Source over destination, both premultiplied, the source first weakened by `alpha`.
Pixel over(Pixel src, Pixel dst, double alpha) {
    // All four samples are weakened together, alpha included, so the source stays premultiplied.
    if (alpha < 1) {
        const int a = sample(alpha);
        src = {scaled(src.red, a), scaled(src.green, a), scaled(src.blue, a), scaled(src.alpha, a)};
    }
    // No sum can pass 255 while the source's colours stay within its alpha, because the scaled
    // destination is at most `keep`. For example, red 128 with alpha 128 over opaque white keeps
    // 127, and 128 + 127 = 255.
    const int keep = 255 - src.alpha;
    return {std::uint8_t(src.red + scaled(dst.red, keep)), std::uint8_t(src.green + scaled(dst.green, keep)),
            std::uint8_t(src.blue + scaled(dst.blue, keep)),
            std::uint8_t(src.alpha + scaled(dst.alpha, keep))};
}

bool shapeContains(const Path::Element& shape, Point p) {
    const Rect& r = shape.rect;
    switch (shape.kind) {
    case Path::Kind::Oval: {
        // An empty oval would make the divisions below divide by zero.
        if (r.isEmpty()) return false;
        // Dividing by the half-axes turns the ellipse into a unit circle, so one comparison with 1
        // decides.
        const double dx = (p.x - r.midX()) / (r.width() / 2);
        const double dy = (p.y - r.midY()) / (r.height() / 2);
        return dx * dx + dy * dy <= 1;
    }
    case Path::Kind::RoundedRect: {
        if (!r.contains(p)) return false;
        // The point's distance from the nearest corner circle's centre; inside the straight parts it is 0.
        const double radius = std::clamp(shape.radius, 0.0, std::min(r.width(), r.height()) / 2);
        // In a square from 0 to 10 with radius 3, the point (0.5, 0.5) clamps to (3, 3), so both
        // differences are -2.5 and 12.5 > 9 puts it outside. At (5, 0.5) the horizontal difference
        // is 0 and the point is inside.
        const double dx = p.x - std::clamp(p.x, r.minX() + radius, r.maxX() - radius);
        const double dy = p.y - std::clamp(p.y, r.minY() + radius, r.maxY() - radius);
        return dx * dx + dy * dy <= radius * radius;
    }
    default:
        return r.contains(p);
    }
}

void leaveOut(const char* what) {
    platform::Log::write(std::string("ui: the bitmap painter leaves out ") + what);
}

} // namespace

BitmapGraphicsContext::BitmapGraphicsContext(Bitmap& target) : target_(target) {
    state_.space.frameInWindow = {0, 0, double(target.width()), double(target.height())};
}

// A restore without a matching save is ignored.
void BitmapGraphicsContext::restore() {
    if (saved_.empty()) return;
    state_ = std::move(saved_.back());
    saved_.pop_back();
}

// With a circle inside a rectangle, a point in both counts 2: even-odd leaves a hole there,
// non-zero fills it. An empty region contains no point, so as a clip it hides everything.
bool BitmapGraphicsContext::Region::contains(Point p) const {
    const auto inside =
        std::count_if(shapes.begin(), shapes.end(), [&](const auto& s) { return shapeContains(s, p); });
    // Rectangles, ovals and rounded rectangles all run the same way round, so the winding number of a
    // point is the number of shapes around it.
    return rule == FillRule::EvenOdd ? inside % 2 == 1 : inside > 0;
}

// The box around all shapes, whichever rule applies. An empty region gives an empty rectangle, so
// cover visits no pixel.
Rect BitmapGraphicsContext::Region::bounds() const {
    if (shapes.empty()) return {};
    double minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
    for (const auto& s : shapes) {
        minX = std::min(minX, s.rect.minX()), minY = std::min(minY, s.rect.minY());
        maxX = std::max(maxX, s.rect.maxX()), maxY = std::max(maxY, s.rect.maxY());
    }
    return Rect::spanning({minX, minY}, {maxX, maxY});
}

BitmapGraphicsContext::Region BitmapGraphicsContext::region(const Path& path, FillRule rule) const {
    Region region{{}, rule};
    bool skipped = false;
    for (Path::Element e : path.elements()) {
        if (e.kind != Path::Kind::Rect && e.kind != Path::Kind::Oval && e.kind != Path::Kind::RoundedRect) {
            // Remembered rather than logged here, so a path with many such elements writes one
            // message.
            skipped = true;
            continue;
        }
        e.rect = state_.space.toWindow(e.rect);
        region.shapes.push_back(e);
    }
    if (skipped) leaveOut("the lines and arcs of a path");
    return region;
}

// The walk is limited to the bitmap, so shapes may reach past its edges without touching memory
// outside it. Bounds from 1.2 to 3.6 give columns 1 to 3. `paint` receives the pixel's centre in
// bitmap coordinates.
template <class Paint> void BitmapGraphicsContext::cover(const Region& region, Paint paint) {
    const Rect area = region.bounds();
    const int fromX = std::max(0, int(std::floor(area.minX())));
    const int toX = std::min(target_.width(), int(std::ceil(area.maxX())));
    const int fromY = std::max(0, int(std::floor(area.minY())));
    const int toY = std::min(target_.height(), int(std::ceil(area.maxY())));
    for (int y = fromY; y < toY; ++y)
        for (int x = fromX; x < toX; ++x) {
            const Point centre{x + 0.5, y + 0.5};
            if (!region.contains(centre)) continue;
            if (!std::all_of(state_.clips.begin(), state_.clips.end(),
                             [&](const Region& clip) { return clip.contains(centre); }))
                continue;
            // Bitmap rows count from the top while y runs up: in a bitmap 10 high, y = 0 is row 9.
            const int row = target_.height() - 1 - y;
            target_.setPixel(x, row, over(paint(centre), target_.pixel(x, row), state_.alpha));
        }
}

// Clips add up: a pixel must lie in every one of them, so a further clip can only narrow the area,
// and restore is what widens it again.
void BitmapGraphicsContext::clip(const Path& path, FillRule rule) {
    state_.clips.push_back(region(path, rule));
}

void BitmapGraphicsContext::fill(const Path& path, const Color& color, FillRule rule) {
    // Converted once, since the source is the same for every pixel.
    const Pixel source = premultiplied(color);
    cover(region(path, rule), [&](Point) { return source; });
}

// Drawn upright whatever the view's flipping, as AppKit draws images into a rectangle.
void BitmapGraphicsContext::drawImage(const Image& image, const Rect& rect) {
    const auto& bitmap = image.bitmap();
    // Besides skipping needless work, this keeps the divisions by the target's size and the clamps
    // to the last row and column valid.
    if (!bitmap || bitmap->width() == 0 || bitmap->height() == 0 || rect.isEmpty()) return;
    const Rect to = state_.space.toWindow(rect);
    const Bitmap& from = *bitmap;
    cover(region(Path::rect(rect), FillRule::NonZero), [&](Point p) {
        // Takes the nearest source pixel: an image 4 wide drawn over 8 maps the centre 2.5 to
        // 1.25, so column 1. The clamp catches rounding at the edges.
        const int x = std::clamp(int((p.x - to.minX()) / to.width() * from.width()), 0, from.width() - 1);
        // Measured down from the top edge, because the source's row 0 is its top row.
        const int y = std::clamp(int((to.maxY() - p.y) / to.height() * from.height()), 0, from.height() - 1);
        return from.pixel(x, y);
    });
}

void BitmapGraphicsContext::setShadow(const Shadow& shadow) {
    // A shadow with no opacity would show nothing, so leaving it out needs no message.
    if (shadow.opacity > 0) leaveOut("shadows");
}

void BitmapGraphicsContext::stroke(const Path&, const Color&, double, double) {
    leaveOut("strokes");
}

void BitmapGraphicsContext::drawText(const std::string&, const Font&, const Color&, const Rect&) {
    leaveOut("text");
}

} // namespace ui
