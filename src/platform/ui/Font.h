// A font by family and size, with AppKit's weight scale (-1 ultra light, 0 regular, 0.4 bold, 1 black).
// An empty family means the system font.
#pragma once

#include <string>

namespace ui {

struct Font {
    std::string family;
    double pointSize = 13;
    double weight = 0;

    static Font systemFont(double pointSize, double weight = 0) { return {{}, pointSize, weight}; }
    bool operator==(const Font&) const = default;
};

} // namespace ui
