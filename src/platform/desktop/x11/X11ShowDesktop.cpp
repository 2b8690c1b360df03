/*
 * Flips the desktop's shown state by reading the root window's property and sending the opposite
 * value to the root as a client message. Nothing here writes the property or remembers a state, so
 * each toggle starts from what the property says at that moment.
 */
#include "platform/desktop/x11/X11ShowDesktop.h"

#include "platform/foundation/Log.h"

#include <X11/Xatom.h>
#include <string>

namespace platform {

bool X11ShowDesktop::showing() const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, remaining = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(x_.display(), x_.root(), x_.atom("_NET_SHOWING_DESKTOP"), 0, 1,
                                          False, XA_CARDINAL, &type, &format, &count, &remaining, &data);
    bool shown = false;
    // Xlib hands format 32 items back as longs, 8 bytes each on 64-bit Linux, hence the cast
    // below. An absent property leaves the type None and counts as not shown.
    if (status == Success && type == XA_CARDINAL && format == 32 && count == 1 && data)
        shown = *reinterpret_cast<const long*>(data) != 0;
    if (data) XFree(data);
    return shown;
}

void X11ShowDesktop::toggle() {
    const bool show = !showing();
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = x_.root();
    event.xclient.message_type = x_.atom("_NET_SHOWING_DESKTOP");
    event.xclient.format = 32;
    event.xclient.data.l[0] = show ? 1 : 0;
    // The window manager watches the root window for requests of its clients.
    const int error = x_.trapErrors([&] {
        XSendEvent(x_.display(), x_.root(), False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    });
    if (error != 0)
        Log::write("show desktop: the X server refused the request (error " + std::to_string(error) + ")");
}

} // namespace platform
