// A rectangle by its origin (the corner with the smallest coordinates) and size, in points.
#pragma once

#include "platform/ui/Point.h"
#include "platform/ui/Size.h"

#include <algorithm>
#include <cmath>

namespace ui {

struct Rect {
    Point origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}
    constexpr Rect(double x, double y, double width, double height) : origin{x, y}, size{width, height} {}

    bool operator==(const Rect&) const = default;

    double x() const { return origin.x; }
    double y() const { return origin.y; }
    double width() const { return size.width; }
    double height() const { return size.height; }
    double minX() const { return origin.x; }
    double minY() const { return origin.y; }
    double maxX() const { return origin.x + size.width; }
    double maxY() const { return origin.y + size.height; }
    double midX() const { return origin.x + size.width / 2; }
    double midY() const { return origin.y + size.height / 2; }
    bool isEmpty() const { return size.width <= 0 || size.height <= 0; }

    // Half-open, as AppKit's mouse-in-rect test for unflipped coordinates: the lower and left edges belong
    // to the rectangle, the upper and right ones to its neighbours.
    bool contains(Point p) const { return p.x >= minX() && p.x < maxX() && p.y >= minY() && p.y < maxY(); }
    Rect offsetBy(double dx, double dy) const { return {origin.x + dx, origin.y + dy, width(), height()}; }
    Rect insetBy(double dx, double dy) const {
        return {origin.x + dx, origin.y + dy, width() - 2 * dx, height() - 2 * dy};
    }
    double intersectionArea(const Rect& other) const {
        double w = std::min(maxX(), other.maxX()) - std::max(minX(), other.minX());
        double h = std::min(maxY(), other.maxY()) - std::max(minY(), other.minY());
        return w > 0 && h > 0 ? w * h : 0;
    }
    // The least rectangle holding both; an empty one adds nothing.
    Rect unionWith(const Rect& other) const {
        if (other.isEmpty()) return *this;
        if (isEmpty()) return other;
        return spanning({std::min(minX(), other.minX()), std::min(minY(), other.minY())},
                        {std::max(maxX(), other.maxX()), std::max(maxY(), other.maxY())});
    }
    // The rectangle spanned by two corners given in any order.
    static Rect spanning(Point a, Point b) {
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x), std::abs(a.y - b.y)};
    }
};

} // namespace ui
