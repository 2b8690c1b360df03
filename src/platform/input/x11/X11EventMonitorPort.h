// Input-event monitors on an X11 desktop. Global ones are fed by XInput2's raw events on the root window:
// keys, buttons, wheel and motion of the other programs, told in macOS's terms (key codes, modifier flags
// with the side of each held modifier, AppKit screen points). Local ones are our own windows', run by
// them before they handle an event; a desktop event aimed at one of our windows (a press over it and the
// rest of that press, keys while it has the keyboard) goes to the local half only.
#pragma once

#include "platform/input/EventMonitorPort.h"
#include "platform/input/OwnWindows.h"
#include "platform/input/x11/X11PointerLocation.h"
#include "platform/x11/X11Connection.h"

#include <map>
#include <memory>

namespace platform {

class X11EventMonitorPort : public EventMonitorPort {
public:
    // Without `own`, no window is ours: local monitors are refused (0) with a log line, and every desktop
    // event reaches the global ones.
    explicit X11EventMonitorPort(X11Connection& connection, std::unique_ptr<OwnWindows> own = nullptr);
    ~X11EventMonitorPort() override;

    EventMonitorToken addLocalMonitor(EventMask mask, LocalHandler handler) override;
    // 0, after a log line, when the X server has no XInput2.
    EventMonitorToken addGlobalMonitor(EventMask mask, GlobalHandler handler) override;
    void removeMonitor(EventMonitorToken token) override;

private:
    struct Monitor {
        EventMask mask;
        GlobalHandler handler;
    };

    // Raw events are asked of the server only while some global monitor is installed, and motion only while
    // a monitor wants it: plain moves always, drags while their button is held.
    void selectRawEvents();
    bool wantsMotion() const;
    void onEvent(const XEvent& event);
    std::optional<InputEvent> translate(int type, int detail);
    // The event belongs to one of our windows; `locate` looks the pointer up, once, when it must.
    template <class Locate> bool aimedAtOurs(const InputEvent& event, Locate& locate);

    X11Connection& x_;
    std::unique_ptr<OwnWindows> own_;
    X11PointerLocation pointer_;
    int opcode_ = -1;
    X11Connection::ListenerId listener_;
    std::map<EventMonitorToken, Monitor> monitors_;
    // The local monitors' tokens in this port's numbering, and the owner's token for each.
    std::map<EventMonitorToken, EventMonitorToken> local_;
    EventMonitorToken next_ = 1;
    // Raw events carry no state: the held modifier keys (as their side bits) and buttons are followed here.
    std::uint64_t sides_ = 0;
    unsigned buttons_ = 0;
    // The buttons held now went down over one of our windows, whose press grab takes the rest of them.
    bool grabbedByOurs_ = false;
    // What the server was last asked to send: nothing (-1), everything but motion (0) or all (1).
    int selected_ = -1;
};

} // namespace platform
