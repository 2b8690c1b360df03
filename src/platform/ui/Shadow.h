// A layer's drop shadow, as Core Animation describes one: no shadow shows while the opacity is 0.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Size.h"

namespace ui {

struct Shadow {
    Color color{0, 0, 0, 1};
    Size offset{0, -3};
    double opacity = 0;
    double radius = 3;

    bool operator==(const Shadow&) const = default;
};

} // namespace ui
