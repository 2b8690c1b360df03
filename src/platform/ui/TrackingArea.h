// A region of a view that reports the mouse entering, leaving and moving within it to its owner, while the
// window is key or always. The window keeps whether the mouse is inside between events.
#pragma once

#include "platform/ui/Rect.h"

#include <cstdint>

namespace ui {

class Responder;

struct TrackingArea {
    enum Option : std::uint32_t {
        MouseEnteredAndExited = 1 << 0,
        MouseMoved = 1 << 1,
        ActiveInKeyWindow = 1 << 2,
        ActiveAlways = 1 << 3,
        // Follows the view's visible bounds instead of `rect`.
        InVisibleRect = 1 << 4,
    };

    // In the view's own coordinates.
    Rect rect;
    std::uint32_t options = MouseEnteredAndExited | ActiveInKeyWindow;
    // Receives the events; the view that holds the area when none is given.
    Responder* owner = nullptr;
    bool mouseInside = false;
};

} // namespace ui
