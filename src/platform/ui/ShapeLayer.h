// A layer that draws one outline: filled, stroked, or stroked only up to a fraction of its length
// (strokeEnd), which is how progress rings are drawn. Also serves as a mask: its filled area is what shows.
#pragma once

#include "platform/ui/Layer.h"

namespace ui {

class ShapeLayer : public Layer {
public:
    const Path& path() const { return path_; }
    void setPath(Path path) { set(path_, std::move(path)); }
    FillRule fillRule() const { return fillRule_; }
    void setFillRule(FillRule rule) { set(fillRule_, rule); }
    // Core Animation fills with opaque black unless told otherwise.
    std::optional<Color> fillColor() const { return fillColor_; }
    void setFillColor(std::optional<Color> color) { set(fillColor_, color); }
    std::optional<Color> strokeColor() const { return strokeColor_; }
    void setStrokeColor(std::optional<Color> color) { set(strokeColor_, color); }
    double lineWidth() const { return lineWidth_; }
    void setLineWidth(double width) { set(lineWidth_, width); }
    double strokeEnd() const { return strokeEnd_; }
    void setStrokeEnd(double end) { set(strokeEnd_, end); }
    double presentationStrokeEnd() const { return presented(AnimatedProperty::StrokeEnd, strokeEnd_); }

private:
    Path path_;
    FillRule fillRule_ = FillRule::NonZero;
    std::optional<Color> fillColor_ = Color{0, 0, 0, 1};
    std::optional<Color> strokeColor_;
    double lineWidth_ = 1;
    double strokeEnd_ = 1;
};

} // namespace ui
