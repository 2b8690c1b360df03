// The graphics context on a QPainter over a window's pixels (y down from the top-left corner). Each call
// maps the drawing view's coordinates into the window's; text and pictures are drawn upright in the
// mapped rectangle, and shadows are blurred copies of the filled shape drawn beneath it.
#pragma once

#include "platform/ui/GraphicsContext.h"

#include <QPainter>
#include <QPainterPath>
#include <optional>
#include <vector>

namespace ui::qt {

class QtGraphicsContext : public GraphicsContext {
public:
    // `height`: the painted area's height, where the model's window y = 0 lies.
    QtGraphicsContext(QPainter& painter, double height);

    void setCoordinateSpace(const CoordinateSpace& space) override { state_.space = space; }
    void save() override;
    void restore() override;
    void setAlpha(double alpha) override { state_.alpha *= alpha; }
    void clip(const Path& path, FillRule rule) override;
    void setShadow(const Shadow& shadow) override;
    void setLineCap(LineCap cap) override { state_.lineCap = cap; }
    void setShouldAntialias(bool antialias) override { state_.antialias = antialias; }
    void setImageInterpolation(bool interpolate) override { state_.interpolate = interpolate; }
    void fill(const Path& path, const Color& color, FillRule rule) override;
    void stroke(const Path& path, const Color& color, double lineWidth, double fraction) override;
    void drawImage(const Image& image, const Rect& rect) override;
    void drawText(const std::string& text, const Font& font, const Color& color, const Rect& rect) override;

    static QColor toQColor(const Color& color);
    static QPainterPath toQPath(const Path& path, FillRule rule);
    // The part of a path from its start up to `fraction` of its length, as a polyline.
    static QPainterPath leadingPart(const QPainterPath& path, double fraction);

private:
    struct State {
        CoordinateSpace space;
        double alpha = 1;
        std::optional<Shadow> shadow;
        LineCap lineCap = LineCap::Butt;
        bool antialias = true;
        bool interpolate = true;
    };
    // The state's opacity and smoothing onto the painter, before each drawing call.
    void applyState();
    // The current view's coordinates to the painter's.
    QTransform transform() const;
    // Maps a rectangle and drops the transform, for what must not be drawn mirrored.
    QRectF upright(const Rect& rect);
    void drawShadow(const QPainterPath& devicePath, const Shadow& shadow);

    QPainter& painter_;
    double height_;
    State state_;
    std::vector<State> saved_;
};

} // namespace ui::qt
