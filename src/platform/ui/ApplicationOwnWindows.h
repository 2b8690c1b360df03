// The application's windows for the desktop's event monitors: local monitors become the application's own,
// which see an event before its window does, and its window list and key window tell which desktop events
// are aimed at us.
#pragma once

#include "platform/input/OwnWindows.h"

namespace ui {

class ApplicationOwnWindows : public platform::OwnWindows {
public:
    platform::EventMonitorToken addLocalMonitor(platform::EventMask mask,
                                                platform::EventMonitorPort::LocalHandler handler) override;
    void removeLocalMonitor(platform::EventMonitorToken token) override;
    bool isOver(Point screenPoint) const override;
    bool hasKeyboard() const override;
};

} // namespace ui
