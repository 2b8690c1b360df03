// The desktop's input-event monitors: local ones see this application's events before it handles them and
// may change or swallow them; global ones watch events sent to other applications and cannot change them.
#pragma once

#include "platform/input/InputEvent.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace platform {

// Names one installed monitor; 0 names none.
using EventMonitorToken = std::uint64_t;

class EventMonitorPort {
public:
    // Returns the event the application goes on to handle, or nothing to swallow it.
    using LocalHandler = std::function<std::optional<InputEvent>(const InputEvent&)>;
    using GlobalHandler = std::function<void(const InputEvent&)>;

    virtual ~EventMonitorPort() = default;

    // Handlers run on the main thread, for events whose type is in the mask.
    virtual EventMonitorToken addLocalMonitor(EventMask mask, LocalHandler handler) = 0;
    virtual EventMonitorToken addGlobalMonitor(EventMask mask, GlobalHandler handler) = 0;
    // Unknown or already removed tokens are ignored; safe from inside a handler.
    virtual void removeMonitor(EventMonitorToken token) = 0;
};

} // namespace platform
