// The pointer's location on an X11 desktop, asked of the server each time and turned from X's top-left,
// y-down root coordinates into the toolkit's bottom-left, y-up screen points.
#pragma once

#include "platform/input/PointerLocation.h"
#include "platform/x11/X11Connection.h"

namespace platform {

class X11PointerLocation : public PointerLocation {
public:
    explicit X11PointerLocation(X11Connection& connection) : x_(connection) {}
    std::optional<ui::Point> location() const override;

private:
    X11Connection& x_;
};

} // namespace platform
