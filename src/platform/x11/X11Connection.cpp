#include "platform/x11/X11Connection.h"

#include "platform/foundation/Log.h"

#include <X11/XKBlib.h>
#include <chrono>
#include <poll.h>
#include <vector>

namespace platform {
namespace {

// Xlib's error handler is one per process; errors of the connection inside trapErrors land in that
// connection's slot, every other one is logged. The default handler would end the process.
struct ErrorTrap {
    Display* display = nullptr;
    int code = 0;
};
thread_local ErrorTrap* activeTrap = nullptr;

int onXError(Display* display, XErrorEvent* error) {
    if (activeTrap && activeTrap->display == display) {
        if (activeTrap->code == 0) activeTrap->code = error->error_code;
        return 0;
    }
    char text[256] = {};
    XGetErrorText(display, error->error_code, text, sizeof text);
    Log::write("X11: " + std::string(text) + " (request " + std::to_string(error->request_code) + ")");
    return 0;
}

} // namespace

std::unique_ptr<X11Connection> X11Connection::open(RunLoop& loop, const char* name) {
    XSetErrorHandler(onXError);
    Display* display = XOpenDisplay(name);
    if (!display) {
        const char* shown = name ? name : XDisplayName(nullptr);
        Log::write(std::string("X11: cannot open display \"") + (shown ? shown : "") + "\"");
        return nullptr;
    }
    return std::unique_ptr<X11Connection>(new X11Connection(loop, display));
}

X11Connection::X11Connection(RunLoop& loop, Display* display) : loop_(loop), display_(display) {
    // Held keys send repeated presses only, no release in between, so a held chord can be told apart
    // from a chord pressed again.
    XkbSetDetectableAutoRepeat(display_, True, nullptr);
    watch_ = loop_.watch(ConnectionNumber(display_), [this] { dispatchPending(); });
}

X11Connection::~X11Connection() {
    loop_.unwatch(watch_);
    XCloseDisplay(display_);
}

Atom X11Connection::atom(const char* name) const {
    return XInternAtom(display_, name, False);
}

X11Connection::ListenerId X11Connection::listen(Listener listener) {
    const ListenerId id = nextListener_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void X11Connection::unlisten(ListenerId id) {
    listeners_.erase(id);
}

int X11Connection::trapErrors(const std::function<void()>& requests) {
    XSync(display_, False);
    ErrorTrap trap{display_, 0};
    ErrorTrap* outer = activeTrap;
    activeTrap = &trap;
    requests();
    XSync(display_, False);
    activeTrap = outer;
    dispatchLater();
    return trap.code;
}

std::optional<XEvent> X11Connection::waitForEvent(const std::function<bool(const XEvent&)>& match,
                                                  double seconds) {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::duration<double>(seconds);
    auto predicate = [](Display*, XEvent* event, XPointer arg) -> Bool {
        return (*reinterpret_cast<const std::function<bool(const XEvent&)>*>(arg))(*event) ? True : False;
    };
    XFlush(display_);
    std::optional<XEvent> found;
    for (;;) {
        XEvent event;
        if (XCheckIfEvent(
                display_, &event, predicate,
                reinterpret_cast<XPointer>(const_cast<std::function<bool(const XEvent&)>*>(&match)))) {
            found = event;
            break;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock::now());
        if (left.count() <= 0) break;
        pollfd fd{ConnectionNumber(display_), POLLIN, 0};
        if (::poll(&fd, 1, static_cast<int>(left.count()) + 1) > 0)
            XEventsQueued(display_, QueuedAfterReading);
    }
    dispatchLater();
    return found;
}

void X11Connection::flush() {
    XFlush(display_);
    dispatchLater();
}

void X11Connection::dispatchLater() {
    if (XEventsQueued(display_, QueuedAlready) == 0) return;
    std::weak_ptr<bool> alive = alive_;
    loop_.post([this, alive] {
        if (alive.lock()) dispatchPending();
    });
}

void X11Connection::dispatchPending() {
    while (XPending(display_) > 0) {
        XEvent event;
        XNextEvent(display_, &event);
        if (event.type == MappingNotify) XRefreshKeyboardMapping(&event.xmapping);
        // Extension events carry their data apart; it is fetched once for every listener.
        const bool cookie = XGetEventData(display_, &event.xcookie);
        std::vector<ListenerId> ids;
        for (const auto& [id, listener] : listeners_)
            ids.push_back(id);
        for (ListenerId id : ids) {
            // A listener may remove itself or another one while the event is handed out.
            auto it = listeners_.find(id);
            if (it == listeners_.end()) continue;
            auto listener = it->second;
            listener(event);
        }
        if (cookie) XFreeEventData(display_, &event.xcookie);
    }
}

} // namespace platform
