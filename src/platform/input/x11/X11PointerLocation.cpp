#include "platform/input/x11/X11PointerLocation.h"

namespace platform {

std::optional<ui::Point> X11PointerLocation::location() const {
    Window root = 0, child = 0;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned state = 0;
    // False when the pointer is on another screen of the display: its coordinates would mean nothing here.
    if (!XQueryPointer(x_.display(), x_.root(), &root, &child, &rootX, &rootY, &windowX, &windowY, &state))
        return std::nullopt;
    // The root window spans the primary screen's height, so its bottom edge is the toolkit's y = 0.
    const int height = DisplayHeight(x_.display(), DefaultScreen(x_.display()));
    return ui::Point{static_cast<double>(rootX), static_cast<double>(height - rootY)};
}

} // namespace platform
