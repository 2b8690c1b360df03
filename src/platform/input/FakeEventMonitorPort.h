// The event monitors of tests: records what is installed and lets the test feed events to them, either as
// this application's own events (through the local monitors) or as other applications' (the global ones).
#pragma once

#include "platform/input/EventMonitorPort.h"

#include <map>

namespace platform {

class FakeEventMonitorPort : public EventMonitorPort {
public:
    EventMonitorToken addLocalMonitor(EventMask mask, LocalHandler handler) override;
    EventMonitorToken addGlobalMonitor(EventMask mask, GlobalHandler handler) override;
    void removeMonitor(EventMonitorToken token) override;

    // Runs the matching local monitors in installation order, each on what the previous one passed on;
    // returns what reaches the application, or nothing when a monitor swallowed the event.
    std::optional<InputEvent> sendLocal(const InputEvent& event);
    // Runs the matching global monitors in installation order.
    void sendGlobal(const InputEvent& event);

    std::size_t localCount() const { return local_.size(); }
    std::size_t globalCount() const { return global_.size(); }

private:
    template <class Handler> struct Monitor {
        EventMask mask;
        Handler handler;
    };
    // Handlers are called from a copy, so one may remove itself or others; a removed one is not called.
    template <class Handler, class Call>
    static void dispatch(const std::map<EventMonitorToken, Monitor<Handler>>& monitors,
                         const InputEvent& event, Call call);

    EventMonitorToken next_ = 1;
    std::map<EventMonitorToken, Monitor<LocalHandler>> local_;
    std::map<EventMonitorToken, Monitor<GlobalHandler>> global_;
};

} // namespace platform
