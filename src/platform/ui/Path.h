// A vector outline for masks and shape layers: straight lines, arcs and closed shapes, filled with the
// non-zero or the even-odd rule (a rectangle with a circle cut out of it is the even-odd case).
#pragma once

#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"

#include <vector>

namespace ui {

enum class FillRule { NonZero, EvenOdd };

class Path {
public:
    enum class Kind { MoveTo, LineTo, Arc, Close, Rect, Oval, RoundedRect };
    // One drawing step. Rect, Oval and RoundedRect are closed sub-paths of their own; an Arc goes around
    // `center` with `radius` from `startAngle` to `endAngle` (radians, counter-clockwise unless `clockwise`).
    struct Element {
        Kind kind;
        Point point;
        ui::Rect rect;
        double radius = 0;
        double startAngle = 0;
        double endAngle = 0;
        bool clockwise = false;
        bool operator==(const Element&) const = default;
    };

    static Path rect(ui::Rect r) { return Path().addRect(r); }
    static Path oval(ui::Rect r) { return Path().addOval(r); }
    static Path roundedRect(ui::Rect r, double radius) { return Path().addRoundedRect(r, radius); }

    Path& moveTo(Point p) { return add({Kind::MoveTo, p, {}}); }
    Path& lineTo(Point p) { return add({Kind::LineTo, p, {}}); }
    Path& arc(Point center, double radius, double startAngle, double endAngle, bool clockwise) {
        return add({Kind::Arc, center, {}, radius, startAngle, endAngle, clockwise});
    }
    Path& close() { return add({Kind::Close, {}, {}}); }
    Path& addRect(ui::Rect r) { return add({Kind::Rect, {}, r}); }
    Path& addOval(ui::Rect r) { return add({Kind::Oval, {}, r}); }
    Path& addRoundedRect(ui::Rect r, double radius) { return add({Kind::RoundedRect, {}, r, radius}); }
    Path& append(const Path& other) {
        elements_.insert(elements_.end(), other.elements_.begin(), other.elements_.end());
        return *this;
    }

    const std::vector<Element>& elements() const { return elements_; }
    bool isEmpty() const { return elements_.empty(); }
    bool operator==(const Path&) const = default;

private:
    Path& add(Element e) {
        elements_.push_back(e);
        return *this;
    }
    std::vector<Element> elements_;
};

} // namespace ui
