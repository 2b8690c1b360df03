// A colour in the device RGB space, each component from 0 to 1 (values outside are kept as given; drawing
// clamps them).
#pragma once

namespace ui {

struct Color {
    double red = 0;
    double green = 0;
    double blue = 0;
    double alpha = 1;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    bool operator==(const Color&) const = default;
};

} // namespace ui
