// This program's own windows as the desktop's event monitors see them: they run the local monitors before
// a window of ours gets its event, and tell which desktop events are aimed at one of them, so the global
// monitors, which watch other programs, leave those to the local half.
#pragma once

#include "platform/input/EventMonitorPort.h"
#include "platform/ui/Point.h"

namespace platform {

class OwnWindows {
public:
    virtual ~OwnWindows() = default;

    virtual EventMonitorToken addLocalMonitor(EventMask mask, EventMonitorPort::LocalHandler handler) = 0;
    virtual void removeLocalMonitor(EventMonitorToken token) = 0;
    // A window of ours that takes the mouse lies under the screen point.
    virtual bool isOver(ui::Point screenPoint) const = 0;
    // A window of ours has the keyboard.
    virtual bool hasKeyboard() const = 0;
};

} // namespace platform
