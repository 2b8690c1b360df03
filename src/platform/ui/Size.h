// A width and height in points.
#pragma once

namespace ui {

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

} // namespace ui
