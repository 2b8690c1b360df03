// A graphics context that keeps every drawing call, with its area converted to window coordinates, so a
// test can ask what was painted where: fills and their colours, strokes, pictures by name, text.
#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/GraphicsContext.h"

#include <optional>
#include <string>
#include <vector>

namespace ui::headless {

class RecordingGraphicsContext : public GraphicsContext {
public:
    enum class Kind { Fill, Stroke, Image, Text, Clip };
    struct Operation {
        Kind kind = Kind::Fill;
        // The outline's bounds in window coordinates.
        Rect area;
        std::optional<Color> color;
        // Picture name or text.
        std::string name;
        // The text's font.
        std::optional<Font> font;
        double alpha = 1;
        double lineWidth = 0;
        double fraction = 1;
        FillRule rule = FillRule::NonZero;
        std::optional<Shadow> shadow;
        LineCap lineCap = LineCap::Butt;
        bool antialias = true;
        bool interpolate = true;
    };

    void setCoordinateSpace(const CoordinateSpace& space) override { state_.space = space; }
    void save() override { saved_.push_back(state_); }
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

    const std::vector<Operation>& operations() const { return operations_; }
    std::vector<Operation> operations(Kind kind) const;
    // The bounds of a path's elements, in the coordinates they are given in.
    static Rect bounds(const Path& path);

private:
    struct State {
        CoordinateSpace space;
        double alpha = 1;
        std::optional<Shadow> shadow;
        LineCap lineCap = LineCap::Butt;
        bool antialias = true;
        bool interpolate = true;
    };
    Operation record(Kind kind, const Rect& local);

    State state_;
    std::vector<State> saved_;
    std::vector<Operation> operations_;
};

} // namespace ui::headless
