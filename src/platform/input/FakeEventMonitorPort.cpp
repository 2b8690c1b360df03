/*
 * Keeps local and global monitors in two maps ordered by token, and feeds test events to them
 * through one shared dispatch. Tokens come from a single rising counter, so map order is
 * installation order and no token is in both maps.
 */
#include "platform/input/FakeEventMonitorPort.h"

#include <vector>

namespace platform {

EventMonitorToken FakeEventMonitorPort::addLocalMonitor(EventMask mask, LocalHandler handler) {
    local_.emplace(next_, Monitor<LocalHandler>{mask, std::move(handler)});
    return next_++;
}

EventMonitorToken FakeEventMonitorPort::addGlobalMonitor(EventMask mask, GlobalHandler handler) {
    global_.emplace(next_, Monitor<GlobalHandler>{mask, std::move(handler)});
    return next_++;
}

void FakeEventMonitorPort::removeMonitor(EventMonitorToken token) {
    local_.erase(token);
    global_.erase(token);
}

template <class Handler, class Call>
void FakeEventMonitorPort::dispatch(const std::map<EventMonitorToken, Monitor<Handler>>& monitors,
                                    const InputEvent& event, Call call) {
    // Tokens are gathered before any call, so a monitor added by a handler waits for the next
    // event.
    std::vector<EventMonitorToken> tokens;
    for (const auto& [token, monitor] : monitors)
        if (event.matches(monitor.mask)) tokens.push_back(token);
    for (EventMonitorToken token : tokens) {
        auto it = monitors.find(token);
        if (it == monitors.end()) continue;
        Handler handler = it->second.handler;
        // An empty handler is skipped; a false result ends the round.
        if (handler && !call(handler)) return;
    }
}

std::optional<InputEvent> FakeEventMonitorPort::sendLocal(const InputEvent& event) {
    std::optional<InputEvent> current = event;
    // Masks are tested against the original event, even after a handler has changed it.
    dispatch(local_, event, [&](const LocalHandler& handler) {
        current = handler(*current);
        return current.has_value();
    });
    return current;
}

void FakeEventMonitorPort::sendGlobal(const InputEvent& event) {
    dispatch(global_, event, [&](const GlobalHandler& handler) {
        handler(event);
        return true;
    });
}

} // namespace platform
