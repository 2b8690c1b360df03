// Global input-event monitors on an X11 desktop, fed by XInput2's raw events on the root window: keys,
// buttons, wheel and motion of every application, told in macOS's terms (key codes, modifier flags,
// AppKit screen points). Local monitors belong to the ui toolkit, which sees our own windows' events.
#pragma once

#include "platform/input/EventMonitorPort.h"
#include "platform/input/x11/X11PointerLocation.h"
#include "platform/x11/X11Connection.h"

#include <map>

namespace platform {

class X11EventMonitorPort : public EventMonitorPort {
public:
    explicit X11EventMonitorPort(X11Connection& connection);
    ~X11EventMonitorPort() override;

    // This backend sees no events of our own windows: the call is refused (0) with a log line.
    EventMonitorToken addLocalMonitor(EventMask mask, LocalHandler handler) override;
    // 0, after a log line, when the X server has no XInput2.
    EventMonitorToken addGlobalMonitor(EventMask mask, GlobalHandler handler) override;
    void removeMonitor(EventMonitorToken token) override;

private:
    struct Monitor {
        EventMask mask;
        GlobalHandler handler;
    };

    // Raw events are asked of the server only while some monitor is installed.
    void selectRawEvents(bool on);
    void onEvent(const XEvent& event);
    std::optional<InputEvent> translate(int type, int detail);

    X11Connection& x_;
    X11PointerLocation pointer_;
    int opcode_ = -1;
    X11Connection::ListenerId listener_;
    std::map<EventMonitorToken, Monitor> monitors_;
    EventMonitorToken next_ = 1;
    // Raw events carry no state: the held modifiers and buttons are followed here.
    std::uint64_t flags_ = 0;
    unsigned buttons_ = 0;
};

} // namespace platform
