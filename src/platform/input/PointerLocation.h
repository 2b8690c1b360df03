// Port to where the pointer is on the desktop, in the toolkit's global coordinates (points, origin at the
// bottom-left of the primary screen, y up), for features that follow the pointer over other applications.
#pragma once

#include "platform/ui/Point.h"

#include <optional>

namespace platform {

class PointerLocation {
public:
    virtual ~PointerLocation() = default;
    // None when the desktop cannot tell (the pointer is on a screen we are not connected to).
    virtual std::optional<ui::Point> location() const = 0;
};

} // namespace platform
