// The questions the Qt backend asks of X11 itself: whether a compositing manager runs (without one,
// translucent windows show black where they should be clear), where the focused window of whichever
// program has it lies, and which macOS key a key symbol is. Kept
// apart from every Qt header, because Xlib's macros clash with Qt's names.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct _XDisplay;

namespace ui::qt {

class X11Desktop {
public:
    // False without a display or when no manager owns the default screen's compositing selection.
    static bool hasCompositor(_XDisplay* display);
    // The window manager's _NET_ACTIVE_WINDOW in root coordinates (top-left origin, x, y, width, height);
    // none without a display, a window manager that tells, or an active window.
    struct Frame {
        int x, y, width, height;
    };
    static std::optional<Frame> activeWindowFrame(_XDisplay* display);
    // Puts the window on every desktop (_NET_WM_DESKTOP 0xFFFFFFFF): as a property the window manager
    // reads when the window maps, and as the request that moves a mapped one.
    static void showOnAllDesktops(_XDisplay* display, unsigned long window);
    // The window's _NET_WM_DESKTOP; none when it has none.
    static std::optional<std::uint32_t> desktopOf(_XDisplay* display, unsigned long window);
    // Where the window takes pointer input: these rectangles (window coordinates) or, with none given,
    // the whole window again. Its look stays as painted. Without a display or the extension it does nothing.
    static void setInputShape(_XDisplay* display, unsigned long window, const std::vector<Frame>& rects);
    static void clearInputShape(_XDisplay* display, unsigned long window);
    static std::optional<std::uint16_t> macKeyCode(std::uint32_t keySym);
    // Hides or shows the pointer over the whole desktop (XFixes on the root window); the server keeps
    // the request only as long as our connection lives. Without a display or the extension it does
    // nothing.
    static void setCursorHidden(_XDisplay* display, bool hidden);
};

} // namespace ui::qt
