// Hears the kernel's hidraw arrivals and removals through a udev monitor whose descriptor the run loop
// watches, so an idle app wakes only when a HID device comes or goes.
#pragma once

#include "platform/runloop/RunLoop.h"

#include <functional>

struct udev;
struct udev_monitor;

namespace platform {

class UdevHidrawWatch {
public:
    // Calls onChange on the main thread after each batch of hidraw events.
    UdevHidrawWatch(RunLoop& loop, std::function<void()> onChange);
    ~UdevHidrawWatch();
    UdevHidrawWatch(const UdevHidrawWatch&) = delete;
    UdevHidrawWatch& operator=(const UdevHidrawWatch&) = delete;

    bool isWatching() const { return watch_ != 0; }

private:
    void drain();

    RunLoop& loop_;
    std::function<void()> onChange_;
    udev* udev_ = nullptr;
    udev_monitor* monitor_ = nullptr;
    WatchId watch_ = 0;
};

} // namespace platform
