// Named accessors on a frame, shared by views and windows: position, size, edges, centre and corners,
// each readable and settable. A setter moves the frame so that its getter then answers the new value and
// keeps the size (except the width, height and size setters). Top and bottom follow the view's own
// direction: in a flipped view the top edge is origin y; windows always count y upward.
#pragma once

#include "platform/ui/Rect.h"

namespace ui {

template <class Owner> class FrameAccessors {
public:
    double x() const { return f().x(); }
    double left() const { return f().x(); }
    double y() const { return f().y(); }
    double width() const { return f().width(); }
    double height() const { return f().height(); }
    double top() const { return down() ? f().y() : f().maxY(); }
    double bottom() const { return down() ? f().maxY() : f().y(); }
    double right() const { return f().maxX(); }
    double centerX() const { return f().midX(); }
    double centerY() const { return f().midY(); }
    Point origin() const { return f().origin; }
    Size size() const { return f().size; }
    Point topLeft() const { return {x(), top()}; }
    Point leftBottom() const { return {x(), bottom()}; }
    Point bottomRight() const { return {right(), bottom()}; }
    Point topRight() const { return {right(), top()}; }

    void setX(double v) { moveTo(v, f().y()); }
    void setLeft(double v) { setX(v); }
    void setY(double v) { moveTo(f().x(), v); }
    void setWidth(double v) { apply({f().origin, {v, f().height()}}); }
    void setHeight(double v) { apply({f().origin, {f().width(), v}}); }
    void setTop(double v) { moveTo(f().x(), yForTop(v)); }
    void setBottom(double v) { moveTo(f().x(), yForBottom(v)); }
    void setRight(double v) { moveTo(v - f().width(), f().y()); }
    void setCenterX(double v) { moveTo(v - f().width() / 2, f().y()); }
    void setCenterY(double v) { moveTo(f().x(), v - f().height() / 2); }
    void setOrigin(Point p) { moveTo(p.x, p.y); }
    void setSize(Size s) { apply({f().origin, s}); }
    void setTopLeft(Point p) { moveTo(p.x, yForTop(p.y)); }
    void setLeftBottom(Point p) { moveTo(p.x, yForBottom(p.y)); }
    void setBottomRight(Point p) { moveTo(p.x - f().width(), yForBottom(p.y)); }
    void setTopRight(Point p) { moveTo(p.x - f().width(), yForTop(p.y)); }

protected:
    // The centre pair; views call it center, windows centerPoint (their center() centres on the screen).
    Point middle() const { return {f().midX(), f().midY()}; }
    void setMiddle(Point p) { moveTo(p.x - f().width() / 2, p.y - f().height() / 2); }

private:
    const Owner& owner() const { return static_cast<const Owner&>(*this); }
    Rect f() const { return owner().frame(); }
    bool down() const { return owner().accessorsRunDown(); }
    double yForTop(double top) const { return down() ? top : top - f().height(); }
    double yForBottom(double bottom) const { return down() ? bottom - f().height() : bottom; }
    void moveTo(double x, double y) { apply({{x, y}, f().size}); }
    void apply(Rect r) { static_cast<Owner&>(*this).applyAccessorFrame(r); }
};

} // namespace ui
