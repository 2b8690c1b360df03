// The two questions the Qt backend asks of X11 itself: whether a compositing manager runs (without one,
// translucent windows show black where they should be clear), and which macOS key a key symbol is. Kept
// apart from every Qt header, because Xlib's macros clash with Qt's names.
#pragma once

#include <cstdint>
#include <optional>

struct _XDisplay;

namespace ui::qt {

class X11Desktop {
public:
    // False without a display or when no manager owns the default screen's compositing selection.
    static bool hasCompositor(_XDisplay* display);
    static std::optional<std::uint16_t> macKeyCode(std::uint32_t keySym);
};

} // namespace ui::qt
