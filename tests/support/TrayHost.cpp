/*
 * Acts as the system tray of an X screen: it makes a small window, claims the tray selection with
 * it and announces itself to waiting icons. Afterwards the caller drives it through
 * `processEvents`, which reads dock requests from the connection and passes each to `dock`, where
 * the icon is timed, embedded and notified. The display connection is the caller's and must
 * outlive the tray.
 */
#include "support/TrayHost.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <ctime>
#include <string>

namespace platform {
namespace {

// Codes from the system tray and XEmbed protocols, sent and compared as `long` because client
// message data holds longs.
constexpr long kRequestDock = 0;
constexpr long kEmbeddedNotify = 0;
constexpr long kXembedVersion = 0;

std::int64_t realtimeNanoseconds() {
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    return std::int64_t(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

} // namespace

TrayHost::TrayHost(Display* display) : display_(display) {
    const int screen = DefaultScreen(display_);
    const Window root = RootWindow(display_, screen);
    window_ = XCreateSimpleWindow(display_, root, 0, 0, 96, 24, 0, 0, WhitePixel(display_, screen));
    XSelectInput(display_, window_, SubstructureNotifyMask | StructureNotifyMask);
    XMapWindow(display_, window_);
    // The selection name ends in the screen number: screen 0 gives "_NET_SYSTEM_TRAY_S0".
    selection_ = XInternAtom(display_, ("_NET_SYSTEM_TRAY_S" + std::to_string(screen)).c_str(), False);
    opcode_ = XInternAtom(display_, "_NET_SYSTEM_TRAY_OPCODE", False);
    xembed_ = XInternAtom(display_, "_XEMBED", False);
    // Xlib reads properties of format 32 as an array of `long`, even where a long has 64 bits, so
    // both values are longs. Orientation 0 means horizontal.
    const long orientation = 0;
    XChangeProperty(display_, window_, XInternAtom(display_, "_NET_SYSTEM_TRAY_ORIENTATION", False),
                    XA_CARDINAL, 32, PropModeReplace, reinterpret_cast<const unsigned char*>(&orientation),
                    1);
    const long visual = static_cast<long>(XVisualIDFromVisual(DefaultVisual(display_, screen)));
    XChangeProperty(display_, window_, XInternAtom(display_, "_NET_SYSTEM_TRAY_VISUAL", False), XA_VISUALID,
                    32, PropModeReplace, reinterpret_cast<const unsigned char*>(&visual), 1);
    XSetSelectionOwner(display_, selection_, window_, CurrentTime);
    // XSetSelectionOwner reports no result, so asking for the owner is the way to learn whether
    // the claim worked.
    owns_ = XGetSelectionOwner(display_, selection_) == window_;
    if (owns_) {
        // Tells the icons already waiting that a tray is there.
        XEvent manager{};
        manager.xclient.type = ClientMessage;
        manager.xclient.window = root;
        manager.xclient.message_type = XInternAtom(display_, "MANAGER", False);
        manager.xclient.format = 32;
        manager.xclient.data.l[0] = CurrentTime;
        manager.xclient.data.l[1] = static_cast<long>(selection_);
        manager.xclient.data.l[2] = static_cast<long>(window_);
        XSendEvent(display_, root, False, StructureNotifyMask, &manager);
    }
    XFlush(display_);
}

TrayHost::~TrayHost() {
    // Destroying the window also releases the selection and destroys the icon windows still inside
    // it.
    XDestroyWindow(display_, window_);
    XFlush(display_);
}

void TrayHost::processEvents() {
    // XPending keeps this from blocking, since XNextEvent would wait on an empty queue. Events
    // other than dock requests are taken off the queue and dropped.
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == ClientMessage && event.xclient.message_type == opcode_ &&
            event.xclient.data.l[1] == kRequestDock)
            dock(static_cast<Window>(event.xclient.data.l[2]));
    }
}

void TrayHost::dock(Window icon) {
    // The time is taken before the X calls, so embedding does not count in it.
    docks_.push_back({icon, realtimeNanoseconds()});
    // Icons stand side by side in 24-pixel steps in order of docking: the third has size() 3 and
    // lands at x = 48.
    XReparentWindow(display_, icon, window_, 24 * static_cast<int>(docks_.size() - 1), 0);
    XMapWindow(display_, icon);
    XEvent notify{};
    notify.xclient.type = ClientMessage;
    notify.xclient.window = icon;
    notify.xclient.message_type = xembed_;
    notify.xclient.format = 32;
    notify.xclient.data.l[0] = CurrentTime;
    // l[2], the detail field, stays 0 from the initialiser; l[3] tells the icon which window
    // embeds it.
    notify.xclient.data.l[1] = kEmbeddedNotify;
    notify.xclient.data.l[3] = static_cast<long>(window_);
    notify.xclient.data.l[4] = kXembedVersion;
    // With NoEventMask the server delivers the event to the client that created the icon window.
    XSendEvent(display_, icon, False, NoEventMask, &notify);
    XFlush(display_);
}

} // namespace platform
