#include "XDesktopInput.h"

#include "platform/input/x11/X11EventMonitorPort.h"
#include "platform/input/x11/X11GlobalHotKeys.h"
#include "platform/ui/ApplicationOwnWindows.h"
#include "platform/x11/X11Connection.h"

#include <X11/Xlib.h>
#include <X11/keysym.h>

namespace translatetest {
namespace {

bool refused = false;

int noteRefusal(Display*, XErrorEvent* error) {
    if (error->error_code == BadAccess) refused = true;
    return 0;
}

} // namespace

bool installDesktopInput(platform::Context& context, platform::RunLoop& loop) {
    std::unique_ptr<platform::X11Connection> connection = platform::X11Connection::open(loop);
    if (!connection) return false;
    // Installed after the loop and before its users, the connection goes after them when the context ends.
    auto& x = context.setService<platform::X11Connection>(std::move(connection));
    context.setService<platform::GlobalHotKeys>(std::make_unique<platform::X11GlobalHotKeys>(x));
    context.setService<platform::EventMonitorPort>(
        std::make_unique<platform::X11EventMonitorPort>(x, std::make_unique<ui::ApplicationOwnWindows>()));
    return true;
}

bool escapeIsGrabbed() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) return false;
    const Window root = DefaultRootWindow(display);
    const KeyCode key = XKeysymToKeycode(display, XK_Escape);
    refused = false;
    XSync(display, False);
    XErrorHandler previous = XSetErrorHandler(noteRefusal);
    XGrabKey(display, key, 0, root, False, GrabModeAsync, GrabModeAsync);
    XSync(display, False);
    XSetErrorHandler(previous);
    const bool grabbed = refused;
    if (!grabbed) XUngrabKey(display, key, 0, root);
    XCloseDisplay(display);
    return grabbed;
}

} // namespace translatetest
