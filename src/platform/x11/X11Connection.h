// One connection to the X server for the desktop backends: the run loop reads it when its descriptor
// becomes readable and hands every event to the listeners; X errors are logged or caught, never fatal.
#pragma once

#include "platform/runloop/RunLoop.h"
#include "platform/x11/Xlib.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace platform {

class X11Connection {
public:
    using ListenerId = std::uint64_t;
    using Listener = std::function<void(const XEvent&)>;

    // Opens the display `name` (nullptr: the one DISPLAY names) and watches it on the loop. Returns
    // nullptr, after a log line, when there is no X server to talk to.
    static std::unique_ptr<X11Connection> open(RunLoop& loop, const char* name = nullptr);
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    Display* display() const { return display_; }
    Window root() const { return DefaultRootWindow(display_); }
    Atom atom(const char* name) const;

    // Every event read from the server goes to every listener, in the order they were added; the data of an
    // extension's generic event is already fetched into its cookie.
    ListenerId listen(Listener listener);
    void unlisten(ListenerId id);

    // Runs requests, waits for the server to answer them all, and returns the first X error code they
    // caused (0 when none did), instead of logging it.
    int trapErrors(const std::function<void()>& requests);
    // Waits up to `seconds` of real time for an event that `match` accepts and takes it out of the queue;
    // every other event stays queued and reaches the listeners afterwards, from the run loop.
    std::optional<XEvent> waitForEvent(const std::function<bool(const XEvent&)>& match, double seconds);
    // Sends buffered requests now. Events Xlib may have read meanwhile are handed out from the run loop.
    void flush();

private:
    X11Connection(RunLoop& loop, Display* display);
    void dispatchPending();
    // Xlib reads events into its own queue while waiting for replies; the descriptor then stays quiet,
    // so those events would sit there until the next one arrives. A posted round hands them out.
    void dispatchLater();

    RunLoop& loop_;
    Display* display_;
    WatchId watch_ = 0;
    std::map<ListenerId, Listener> listeners_;
    ListenerId nextListener_ = 1;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace platform
