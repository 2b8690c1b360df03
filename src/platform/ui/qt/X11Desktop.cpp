/*
 * Speaks to the X server directly through Xlib to hide the pointer, set where a window takes
 * input, detect a compositor, find the active window's frame and read or set a window's desktop.
 * The calls keep no state between them, and those given no display do nothing or return an empty
 * or false answer. Calls that change something end with a flush, as their requests could otherwise
 * wait in Xlib's buffer.
 */
#include "platform/ui/qt/X11Desktop.h"

#include "platform/input/x11/KeyChordTable.h"

#include <X11/Xatom.h>
#include <X11/extensions/Xfixes.h>
#include <X11/extensions/shape.h>
#include <string>

namespace ui::qt {

void X11Desktop::setCursorHidden(_XDisplay* display, bool hidden) {
    int event = 0, error = 0;
    if (!display || !XFixesQueryExtension(display, &event, &error)) return;
    // Hiding on the root window covers all windows below it. The server counts hides per client,
    // so each one needs its own show.
    if (hidden)
        XFixesHideCursor(display, DefaultRootWindow(display));
    else
        XFixesShowCursor(display, DefaultRootWindow(display));
    XFlush(display);
}

namespace {
bool hasShape(_XDisplay* display) {
    int event = 0, error = 0;
    return display && XShapeQueryExtension(display, &event, &error);
}
} // namespace

// An empty list is not the same as clearInputShape(): it sets an empty region, and clicks then
// pass through the whole window.
void X11Desktop::setInputShape(_XDisplay* display, unsigned long window, const std::vector<Frame>& rects) {
    if (!window || !hasShape(display)) return;
    std::vector<XRectangle> xRects;
    xRects.reserve(rects.size());
    // XRectangle has 16-bit fields, so positions must fit in -32768 to 32767 and sizes in 0 to
    // 65535.
    for (const Frame& r : rects)
        xRects.push_back({static_cast<short>(r.x), static_cast<short>(r.y),
                          static_cast<unsigned short>(r.width), static_cast<unsigned short>(r.height)});
    XShapeCombineRectangles(display, window, ShapeInput, 0, 0, xRects.data(), static_cast<int>(xRects.size()),
                            ShapeSet, Unsorted);
    XFlush(display);
}

void X11Desktop::clearInputShape(_XDisplay* display, unsigned long window) {
    if (!window || !hasShape(display)) return;
    // A mask of None removes the input region, and the window goes back to its default one.
    XShapeCombineMask(display, window, ShapeInput, 0, 0, None, ShapeSet);
    XFlush(display);
}

bool X11Desktop::hasCompositor(_XDisplay* display) {
    if (!display) return false;
    // A compositing manager owns one selection per screen, such as _NET_WM_CM_S0 for screen 0.
    const std::string name = "_NET_WM_CM_S" + std::to_string(DefaultScreen(display));
    return XGetSelectionOwner(display, XInternAtom(display, name.c_str(), False)) != None;
}

std::optional<X11Desktop::Frame> X11Desktop::activeWindowFrame(_XDisplay* display) {
    if (!display) return std::nullopt;
    const ::Window root = DefaultRootWindow(display);
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    if (XGetWindowProperty(display, root, active, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                           &data) != Success)
        return std::nullopt;
    ::Window window = None;
    // Xlib hands out 32-bit items as C longs, so reading a ::Window has the right width. A missing
    // property also returns Success, but with type None, which this test rejects.
    if (data && type == XA_WINDOW && format == 32 && count == 1) window = *reinterpret_cast<::Window*>(data);
    if (data) XFree(data);
    if (window == None) return std::nullopt;
    // A window that went away between the two requests must not end the program through Xlib's handler.
    auto* previous = XSetErrorHandler([](_XDisplay*, XErrorEvent*) { return 0; });
    XWindowAttributes attributes{};
    int x = 0, y = 0;
    ::Window child = None;
    // The attributes give a position relative to the parent, often the window manager's frame, so
    // the origin is translated to the root: a window at (4, 24) in a frame at (100, 50) gives
    // (104, 74).
    const bool ok = XGetWindowAttributes(display, window, &attributes) &&
                    XTranslateCoordinates(display, window, root, 0, 0, &x, &y, &child);
    // Brings in any pending error while the quiet handler is still installed; False keeps queued
    // events. The handler is shared by the whole process, so it is put back at once.
    XSync(display, False);
    XSetErrorHandler(previous);
    if (!ok || attributes.width <= 0 || attributes.height <= 0) return std::nullopt;
    return Frame{x, y, attributes.width, attributes.height};
}

namespace {
constexpr unsigned long kAllDesktops = 0xFFFFFFFF;
}

void X11Desktop::showOnAllDesktops(_XDisplay* display, unsigned long window) {
    if (!display || !window) return;
    const Atom desktop = XInternAtom(display, "_NET_WM_DESKTOP", False);
    // Must be a long: for format 32 Xlib reads an array of longs, even where they have 64 bits.
    const unsigned long all = kAllDesktops;
    XChangeProperty(display, window, desktop, XA_CARDINAL, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&all), 1);
    // The property serves a window not yet mapped; for a mapped one the window manager acts on
    // this message to the root.
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window;
    request.xclient.message_type = desktop;
    request.xclient.format = 32;
    request.xclient.data.l[0] = static_cast<long>(kAllDesktops);
    request.xclient.data.l[1] = 1; // from a normal application
    XSendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask,
               &request);
    XFlush(display);
}

// Empty when the property is missing or of another type. The cast keeps the low 32 bits, so a
// window on all desktops gives 0xFFFFFFFF however the long was widened.
std::optional<std::uint32_t> X11Desktop::desktopOf(_XDisplay* display, unsigned long window) {
    if (!display || !window) return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const Atom desktop = XInternAtom(display, "_NET_WM_DESKTOP", False);
    std::optional<std::uint32_t> value;
    if (XGetWindowProperty(display, window, desktop, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) == Success &&
        data && type == XA_CARDINAL && format == 32 && count == 1)
        value = static_cast<std::uint32_t>(*reinterpret_cast<unsigned long*>(data));
    if (data) XFree(data);
    return value;
}

std::optional<std::uint16_t> X11Desktop::macKeyCode(std::uint32_t keySym) {
    // Shifted letters come as capitals; the key is the same.
    if (keySym >= 'A' && keySym <= 'Z') keySym += 'a' - 'A';
    return platform::KeyChordTable::macKeyCode(keySym);
}

} // namespace ui::qt
