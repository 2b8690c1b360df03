/*
 * Draws the model's paths, pictures and text through a QPainter. Alpha, smoothing, shadow, line
 * cap and coordinate space are collected in state_ and take effect at the next drawing call, while
 * clips go straight to the painter. Paths are drawn under transform(), which is computed from the
 * current coordinate space and the painted height; text and pictures use just the mapped
 * rectangle, so they are not mirrored. A fill with a shadow first blurs the shape in a separate
 * image, or reuses a kept one, and paints that underneath.
 */
#include "platform/ui/qt/QtGraphicsContext.h"

#include "platform/ui/qt/QtFont.h"
#include "platform/ui/qt/QtImages.h"

#include <QImage>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

namespace ui::qt {
namespace {

// The model's arc angles are in radians, Qt's in degrees.
constexpr double kDegrees = 180 / std::numbers::pi;

// One pass of a box blur along rows (or columns) of a premultiplied ARGB image.
void boxBlur(QImage& image, int radius, bool rows) {
    const int lines = rows ? image.height() : image.width(), length = rows ? image.width() : image.height();
    // The pixels are reached through one pointer: QImage's writable scanLine() checks for sharing (and may
    // copy) at every call, which cost more than the blur itself.
    QRgb* pixels = reinterpret_cast<QRgb*>(image.bits());
    const qsizetype stride = image.bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    // One loop serves both directions: along rows the neighbouring pixel is 1 away and the next
    // line a stride away, along columns the two swap.
    const qsizetype step = rows ? 1 : stride, next = rows ? stride : 1;
    // Results are written in place, but the window still has to subtract the original values of
    // pixels already overwritten, so each line is copied first.
    std::vector<QRgb> line(static_cast<std::size_t>(length));
    for (int l = 0; l < lines; ++l) {
        QRgb* first = pixels + l * next;
        for (int i = 0; i < length; ++i)
            line[static_cast<std::size_t>(i)] = first[i * step];
        int sum[4] = {0, 0, 0, 0};
        // Pixels beyond the ends add nothing while the divisor stays the same, so the blur fades
        // out at the image's edges.
        auto add = [&](int i, int sign) {
            if (i < 0 || i >= length) return;
            const QRgb p = line[static_cast<std::size_t>(i)];
            sum[0] += sign * qAlpha(p), sum[1] += sign * qRed(p), sum[2] += sign * qGreen(p),
                sum[3] += sign * qBlue(p);
        };
        // Loads the window for pixel 0 except its last member, which the main loop adds before
        // writing. With radius 2 the span is 5 and pixel 0 averages positions -2 to 2. Each step
        // then adds one pixel and drops one, so the cost does not grow with the radius.
        for (int i = -radius; i < radius; ++i)
            add(i, 1);
        const int span = 2 * radius + 1;
        for (int i = 0; i < length; ++i) {
            add(i + radius, 1);
            // Alpha is summed first but is qRgba's last argument. All four sums share one divisor,
            // so no colour ends up above its alpha and the pixel stays validly premultiplied.
            first[i * step] = qRgba(sum[1] / span, sum[2] / span, sum[3] / span, sum[0] / span);
            add(i - radius, -1);
        }
    }
}

// The blurred shadow of a shape given from its image's top-left corner. A repaint mostly finds the shapes
// of the last one (a panel whose text changed keeps its size), so the last few shadows are kept instead
// of being blurred again at every repaint; main thread only, as all painting.
QImage shadowImage(const QPainterPath& shape, QSize size, QRgb color, int radius) {
    struct Entry {
        QPainterPath shape;
        QSize size;
        QRgb color;
        int radius;
        QImage image;
    };
    constexpr std::size_t kKept = 8;
    static std::deque<Entry> kept;
    // The cheap comparisons come first, the path's point by point comparison last.
    for (const Entry& e : kept)
        if (e.size == size && e.color == color && e.radius == radius && e.shape == shape) return e.image;
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(shape, QColor::fromRgba(color));
    }
    // Three box blurs come close to the Gaussian blur of Core Animation's shadow radius.
    const int box = std::max(1, radius / 2);
    // A radius of 0 keeps the sharp shape. A radius of 10 gives boxes of 5, which spread the shape
    // by up to 15 pixels over three passes.
    if (radius > 0)
        for (int pass = 0; pass < 3; ++pass) {
            boxBlur(image, box, true);
            boxBlur(image, box, false);
        }
    // Newest first, so the oldest made is dropped once there are more than kKept; a hit does not
    // move an entry forward.
    kept.push_front({shape, size, color, radius, image});
    if (kept.size() > kKept) kept.pop_back();
    return image;
}

} // namespace

QtGraphicsContext::QtGraphicsContext(QPainter& painter, double height) : painter_(painter), height_(height) {
    painter_.setRenderHint(QPainter::Antialiasing);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform);
    painter_.setRenderHint(QPainter::TextAntialiasing);
}

void QtGraphicsContext::applyState() {
    painter_.setOpacity(state_.alpha);
    painter_.setRenderHint(QPainter::Antialiasing, state_.antialias);
    painter_.setRenderHint(QPainter::SmoothPixmapTransform, state_.interpolate);
}

void QtGraphicsContext::save() {
    // The painter's own save is needed as well, since the clip is kept there and not in state_.
    // Both stacks must grow and shrink together.
    saved_.push_back(state_);
    painter_.save();
}

void QtGraphicsContext::restore() {
    // A restore without a matching save is ignored, which leaves the painter's stack alone too.
    if (saved_.empty()) return;
    state_ = saved_.back();
    saved_.pop_back();
    painter_.restore();
}

QColor QtGraphicsContext::toQColor(const Color& c) {
    auto unit = [](double v) { return std::clamp(v, 0.0, 1.0); };
    return QColor::fromRgbF(unit(c.red), unit(c.green), unit(c.blue), unit(c.alpha));
}

QPainterPath QtGraphicsContext::toQPath(const Path& path, FillRule rule) {
    QPainterPath q;
    q.setFillRule(rule == FillRule::EvenOdd ? Qt::OddEvenFill : Qt::WindingFill);
    for (const Path::Element& e : path.elements()) {
        const QRectF r(e.rect.x(), e.rect.y(), e.rect.width(), e.rect.height());
        switch (e.kind) {
        case Path::Kind::MoveTo:
            q.moveTo(e.point.x, e.point.y);
            break;
        case Path::Kind::LineTo:
            q.lineTo(e.point.x, e.point.y);
            break;
        case Path::Kind::Arc: {
            // Qt measures angles with y pointing up the screen; ours run with the model's y, so they
            // change sign. The sweep goes the arc's own way round.
            const QRectF box(e.point.x - e.radius, e.point.y - e.radius, 2 * e.radius, 2 * e.radius);
            double sweep = e.endAngle - e.startAngle;
            const double turn = 2 * std::numbers::pi;
            // A clockwise arc needs a sweep of zero or less, the other way zero or more. From 0 to
            // a quarter turn clockwise, the sweep of +90 degrees becomes -270, and Qt is given
            // +270.
            if (e.clockwise)
                while (sweep > 0)
                    sweep -= turn;
            else
                while (sweep < 0)
                    sweep += turn;
            // In an empty path arcTo would first draw a line from the origin, so the start point
            // is set beforehand. In a path already begun, that joining line from the current point
            // is wanted.
            if (q.elementCount() == 0) q.arcMoveTo(box, -e.startAngle * kDegrees);
            q.arcTo(box, -e.startAngle * kDegrees, -sweep * kDegrees);
            break;
        }
        case Path::Kind::Close:
            q.closeSubpath();
            break;
        case Path::Kind::Rect:
            q.addRect(r);
            break;
        case Path::Kind::Oval:
            q.addEllipse(r);
            break;
        case Path::Kind::RoundedRect:
            q.addRoundedRect(r, e.radius, e.radius);
            break;
        }
    }
    return q;
}

QPainterPath QtGraphicsContext::leadingPart(const QPainterPath& path, double fraction) {
    QPainterPath part;
    if (fraction <= 0 || path.isEmpty()) return part;
    const double length = path.length();
    // Pieces of about 2 units, at least two of them: half of a path 100 long gives 25 pieces.
    // percentAtLength is needed because Qt's percentages do not run evenly with length along
    // curves.
    const int steps = std::max(2, static_cast<int>(std::ceil(length * fraction / 2)));
    part.moveTo(path.pointAtPercent(0));
    for (int i = 1; i <= steps; ++i)
        part.lineTo(path.pointAtPercent(path.percentAtLength(length * fraction * i / steps)));
    return part;
}

QTransform QtGraphicsContext::transform() const {
    const CoordinateSpace& s = state_.space;
    // x: frame x + (p.x - bounds x). y: up from the frame's bottom, or down from its top when flipped; then
    // the window's y-up to the painter's y-down.
    const double dx = s.frameInWindow.x() - s.boundsOrigin.x;
    // Take a painted height of 600, a frame from window y 100 to 150 and a bounds origin of 0.
    // Flipped, y maps to 450 + y, so 0 is the top edge; otherwise it maps to 500 - y, so 0 is the
    // bottom edge.
    if (s.flipped) return QTransform(1, 0, 0, 1, dx, height_ - s.frameInWindow.maxY() - s.boundsOrigin.y);
    return QTransform(1, 0, 0, -1, dx, height_ - s.frameInWindow.y() + s.boundsOrigin.y);
}

QRectF QtGraphicsContext::upright(const Rect& rect) {
    // mapRect returns a rectangle with positive height even when the transform turns y over.
    const QRectF mapped = transform().mapRect(QRectF(rect.x(), rect.y(), rect.width(), rect.height()));
    painter_.setWorldTransform(QTransform());
    return mapped;
}

void QtGraphicsContext::clip(const Path& path, FillRule rule) {
    // Qt ties the clip to the transform in force now, so later changes of coordinate space do not
    // move it. Clips only narrow; restore() brings the wider one back.
    painter_.setWorldTransform(transform());
    painter_.setClipPath(toQPath(path, rule), Qt::IntersectClip);
}

void QtGraphicsContext::setShadow(const Shadow& shadow) {
    // An invisible shadow is stored as none, which spares fill() the blur.
    state_.shadow = shadow.opacity > 0 ? std::optional<Shadow>(shadow) : std::nullopt;
}

void QtGraphicsContext::drawShadow(const QPainterPath& devicePath, const Shadow& shadow) {
    const int radius = std::max(0, static_cast<int>(std::lround(shadow.radius)));
    // Leaves a margin of twice the radius on each side for the blur to spread into.
    const QRectF area = devicePath.boundingRect().adjusted(-2 * radius, -2 * radius, 2 * radius, 2 * radius);
    QColor color = toQColor(shadow.color);
    color.setAlphaF(std::clamp(color.alphaF() * shadow.opacity, 0.0, 1.0));
    // The shape is moved to the image's corner, so the same shape elsewhere in the window can
    // reuse a kept shadow. The extra pixel makes up for toSize() rounding down.
    const QImage image = shadowImage(devicePath.translated(-area.topLeft()),
                                     area.size().toSize() + QSize(1, 1), color.rgba(), radius);
    painter_.setWorldTransform(QTransform());
    // The model's offset runs with y up.
    painter_.drawImage(area.topLeft() + QPointF(shadow.offset.width, -shadow.offset.height), image);
}

void QtGraphicsContext::fill(const Path& path, const Color& color, FillRule rule) {
    const QPainterPath q = toQPath(path, rule);
    applyState();
    if (state_.shadow) drawShadow(transform().map(q), *state_.shadow);
    // Set after the shadow, because drawShadow() leaves the painter without a transform.
    painter_.setWorldTransform(transform());
    painter_.fillPath(q, toQColor(color));
}

void QtGraphicsContext::stroke(const Path& path, const Color& color, double lineWidth, double fraction) {
    if (fraction <= 0 || lineWidth <= 0) return;
    QPainterPath q = toQPath(path, FillRule::NonZero);
    // A whole stroke keeps its true curves; only a partial one is turned into short lines.
    if (fraction < 1) q = leadingPart(q, fraction);
    applyState();
    painter_.setWorldTransform(transform());
    QPen pen(toQColor(color), lineWidth);
    pen.setCapStyle(state_.lineCap == LineCap::Round ? Qt::RoundCap : Qt::FlatCap);
    painter_.strokePath(q, pen);
}

void QtGraphicsContext::drawImage(const Image& image, const Rect& rect) {
    const QImage pixels = QtImages::image(image);
    if (pixels.isNull()) return;
    applyState();
    // upright() runs before the drawing itself, as an argument, so the transform is already
    // dropped when the picture is painted.
    painter_.drawImage(upright(rect), pixels);
}

void QtGraphicsContext::drawText(const std::string& text, const Font& font, const Color& color,
                                 const Rect& rect) {
    applyState();
    const QRectF target = upright(rect);
    painter_.setFont(QtFont::toQFont(font));
    painter_.setPen(toQColor(color));
    painter_.drawText(target, Qt::AlignLeft | Qt::AlignTop | Qt::TextWrapAnywhere,
                      QString::fromStdString(text));
}

} // namespace ui::qt
