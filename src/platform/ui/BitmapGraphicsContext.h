// A small software painter over a bitmap, for pictures the program composes itself (a QR code with an
// icon in it, an image drawn through a callback).
#pragma once

#include "platform/ui/Bitmap.h"
#include "platform/ui/GraphicsContext.h"

#include <vector>

namespace ui {

// It fills rectangles, ovals and rounded rectangles in a solid colour, draws images and clips to such
// shapes, sampling each pixel at its centre without smoothing. One point is one pixel, y up from the
// bitmap's bottom-left corner.
class BitmapGraphicsContext : public GraphicsContext {
public:
    // Paints into `target`, which must outlive the context.
    explicit BitmapGraphicsContext(Bitmap& target);

    void setCoordinateSpace(const CoordinateSpace& space) override { state_.space = space; }
    void save() override { saved_.push_back(state_); }
    void restore() override;
    void setAlpha(double alpha) override { state_.alpha *= alpha; }
    void clip(const Path& path, FillRule rule) override;
    void fill(const Path& path, const Color& color, FillRule rule) override;
    void drawImage(const Image& image, const Rect& rect) override;
    // This painter never smooths and draws no outlines, so these settings change nothing.
    void setLineCap(LineCap) override {}
    void setShouldAntialias(bool) override {}
    void setImageInterpolation(bool) override {}
    // Outlines, text and shadows are beyond this painter: they are logged and left out.
    void setShadow(const Shadow& shadow) override;
    void stroke(const Path& path, const Color& color, double lineWidth, double fraction) override;
    void drawText(const std::string& text, const Font& font, const Color& color, const Rect& rect) override;

private:
    // A path's closed shapes in bitmap coordinates, with the rule that says which points are inside.
    struct Region {
        std::vector<Path::Element> shapes;
        FillRule rule = FillRule::NonZero;
        bool contains(Point p) const;
        Rect bounds() const;
    };
    struct State {
        CoordinateSpace space;
        double alpha = 1;
        std::vector<Region> clips;
    };

    Region region(const Path& path, FillRule rule) const;
    // Calls `paint(point, x, y)` for every pixel whose centre lies in `region` and every clip; `paint`
    // returns the source pixel (premultiplied) to lay over it.
    template <class Paint> void cover(const Region& region, Paint paint);

    Bitmap& target_;
    State state_;
    std::vector<State> saved_;
};

} // namespace ui
