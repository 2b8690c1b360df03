// Distances inward from the four edges of a rectangle, in points; top and bottom are the visual edges
// whatever way the coordinate system runs.
#pragma once

namespace ui {

struct EdgeInsets {
    double top = 0;
    double left = 0;
    double bottom = 0;
    double right = 0;

    bool operator==(const EdgeInsets&) const = default;
};

} // namespace ui
