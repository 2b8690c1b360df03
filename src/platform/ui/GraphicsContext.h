// Port to the backend's painter. The renderer walks a window's views; before drawing each one it sets the
// view's coordinate space, so every call is in the drawing view's own coordinates, as AppKit's drawRect.
// The Qt backend paints, the headless one records.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Image.h"
#include "platform/ui/Path.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Shadow.h"

#include <string>

namespace ui {

// How stroked lines end: cut square at the end point, or with a half circle around it.
enum class LineCap { Butt, Round };

// Where a view's coordinates lie in its window (y up from the window's bottom-left corner).
struct CoordinateSpace {
    Rect frameInWindow;
    Point boundsOrigin;
    bool flipped = false;

    Point toWindow(Point p) const {
        const double dy = p.y - boundsOrigin.y;
        return {frameInWindow.x() + p.x - boundsOrigin.x,
                flipped ? frameInWindow.maxY() - dy : frameInWindow.y() + dy};
    }
    Rect toWindow(const Rect& r) const {
        return Rect::spanning(toWindow(r.origin), toWindow({r.maxX(), r.maxY()}));
    }
};

class GraphicsContext {
public:
    virtual ~GraphicsContext() = default;

    // Saved and restored with the rest of the state.
    virtual void setCoordinateSpace(const CoordinateSpace& space) = 0;
    virtual void save() = 0;
    virtual void restore() = 0;
    virtual void setAlpha(double alpha) = 0;
    // Narrows drawing to the inside of the path until the matching restore.
    virtual void clip(const Path& path, FillRule rule) = 0;
    virtual void setShadow(const Shadow& shadow) = 0;
    // Drawing state saved and restored with the rest: how stroked lines end (butt at first), whether
    // edges are smoothed (on at first), and whether scaled pictures are smoothed (on at first; off, each
    // source pixel becomes a hard-edged block).
    virtual void setLineCap(LineCap cap) = 0;
    virtual void setShouldAntialias(bool antialias) = 0;
    virtual void setImageInterpolation(bool interpolate) = 0;
    virtual void fill(const Path& path, const Color& color, FillRule rule) = 0;
    // `fraction` of the path's length is drawn, from its start.
    virtual void stroke(const Path& path, const Color& color, double lineWidth, double fraction) = 0;
    virtual void drawImage(const Image& image, const Rect& rect) = 0;
    virtual void drawText(const std::string& text, const Font& font, const Color& color,
                          const Rect& rect) = 0;
};

} // namespace ui
