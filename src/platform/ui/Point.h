// A position in points. Which way y grows depends on the coordinate system it is read in: screens and
// unflipped views grow upward, flipped views downward.
#pragma once

namespace ui {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

} // namespace ui
