#include "platform/hid/linux/UdevHidrawWatch.h"

#include "platform/foundation/Log.h"

#include <libudev.h>

namespace platform {

UdevHidrawWatch::UdevHidrawWatch(RunLoop& loop, std::function<void()> onChange)
    : loop_(loop), onChange_(std::move(onChange)), udev_(udev_new()) {
    // Events from the "udev" source arrive after the rules ran, so the node's permissions are final.
    if (udev_) monitor_ = udev_monitor_new_from_netlink(udev_, "udev");
    if (!monitor_ || udev_monitor_filter_add_match_subsystem_devtype(monitor_, "hidraw", nullptr) < 0 ||
        udev_monitor_enable_receiving(monitor_) < 0) {
        Log::write("cannot watch for USB receivers being plugged in or removed (udev monitor unavailable)");
        return;
    }
    watch_ = loop_.watch(udev_monitor_get_fd(monitor_), [this] { drain(); });
}

UdevHidrawWatch::~UdevHidrawWatch() {
    if (watch_) loop_.unwatch(watch_);
    if (monitor_) udev_monitor_unref(monitor_);
    if (udev_) udev_unref(udev_);
}

void UdevHidrawWatch::drain() {
    // The monitor's socket is non-blocking: read every queued event, then look once.
    while (udev_device* device = udev_monitor_receive_device(monitor_))
        udev_device_unref(device);
    auto onChange = onChange_;
    onChange();
}

} // namespace platform
