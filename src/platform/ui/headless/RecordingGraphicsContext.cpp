#include "platform/ui/headless/RecordingGraphicsContext.h"

#include <algorithm>
#include <limits>

namespace ui::headless {

void RecordingGraphicsContext::restore() {
    if (saved_.empty()) return;
    state_ = saved_.back();
    saved_.pop_back();
}

void RecordingGraphicsContext::setShadow(const Shadow& shadow) {
    state_.shadow = shadow.opacity > 0 ? std::optional<Shadow>(shadow) : std::nullopt;
}

RecordingGraphicsContext::Operation RecordingGraphicsContext::record(Kind kind, const Rect& local) {
    Operation op;
    op.kind = kind;
    op.area = state_.space.toWindow(local);
    op.alpha = state_.alpha;
    op.shadow = state_.shadow;
    op.lineCap = state_.lineCap;
    op.antialias = state_.antialias;
    op.interpolate = state_.interpolate;
    return op;
}

void RecordingGraphicsContext::clip(const Path& path, FillRule rule) {
    Operation op = record(Kind::Clip, bounds(path));
    op.rule = rule;
    operations_.push_back(op);
}

void RecordingGraphicsContext::fill(const Path& path, const Color& color, FillRule rule) {
    Operation op = record(Kind::Fill, bounds(path));
    op.color = color;
    op.rule = rule;
    operations_.push_back(op);
}

void RecordingGraphicsContext::stroke(const Path& path, const Color& color, double lineWidth,
                                      double fraction) {
    Operation op = record(Kind::Stroke, bounds(path));
    op.color = color;
    op.lineWidth = lineWidth;
    op.fraction = fraction;
    operations_.push_back(op);
}

void RecordingGraphicsContext::drawImage(const Image& image, const Rect& rect) {
    Operation op = record(Kind::Image, rect);
    op.name = image.name();
    operations_.push_back(op);
}

void RecordingGraphicsContext::drawText(const std::string& text, const Font& font, const Color& color,
                                        const Rect& rect) {
    Operation op = record(Kind::Text, rect);
    op.name = text;
    op.font = font;
    op.color = color;
    operations_.push_back(op);
}

std::vector<RecordingGraphicsContext::Operation> RecordingGraphicsContext::operations(Kind kind) const {
    std::vector<Operation> out;
    std::copy_if(operations_.begin(), operations_.end(), std::back_inserter(out),
                 [&](const Operation& op) { return op.kind == kind; });
    return out;
}

Rect RecordingGraphicsContext::bounds(const Path& path) {
    constexpr double inf = std::numeric_limits<double>::infinity();
    double minX = inf, minY = inf, maxX = -inf, maxY = -inf;
    auto take = [&](Point p) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    };
    for (const Path::Element& e : path.elements()) {
        switch (e.kind) {
        case Path::Kind::MoveTo:
        case Path::Kind::LineTo:
            take(e.point);
            break;
        case Path::Kind::Arc:
            take({e.point.x - e.radius, e.point.y - e.radius});
            take({e.point.x + e.radius, e.point.y + e.radius});
            break;
        case Path::Kind::Rect:
        case Path::Kind::Oval:
        case Path::Kind::RoundedRect:
            take(e.rect.origin);
            take({e.rect.maxX(), e.rect.maxY()});
            break;
        case Path::Kind::Close:
            break;
        }
    }
    if (minX > maxX) return {};
    return {minX, minY, maxX - minX, maxY - minY};
}

} // namespace ui::headless
