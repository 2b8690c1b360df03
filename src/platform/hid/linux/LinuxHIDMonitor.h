// A monitor over the hidraw interfaces: keeps the matching interfaces it has reported, keyed by device
// node, and on each rescan reports the ones that appeared and the ones that went away.
#pragma once

#include "platform/hid/HIDManager.h"
#include "platform/hid/linux/UdevHidrawWatch.h"

#include <map>
#include <memory>

namespace platform {

class LinuxHIDMonitor : public HIDMonitor {
public:
    using Enumerator = std::function<std::vector<HIDProperties>(const std::vector<HIDMatch>& matching)>;
    // Starts the watch whose events call `onChange`; the monitor keeps it as long as it lives.
    using Watcher = std::function<std::unique_ptr<UdevHidrawWatch>(std::function<void()> onChange)>;

    // Starts `watch` first and then reports what `enumerate` finds, so a device plugged in between is
    // seen by the one or the other (and reported once); later rescans report the differences.
    LinuxHIDMonitor(RunLoop& loop, std::vector<HIDMatch> matching, HIDManager::InterfaceHandler matched,
                    HIDManager::InterfaceHandler removed, Enumerator enumerate, const Watcher& watch = {});
    ~LinuxHIDMonitor() override;

    void rescan();

private:
    struct Handlers;

    void announce(const HIDInterfaceRef& interface, bool removal);

    RunLoop& loop_;
    std::vector<HIDMatch> matching_;
    Enumerator enumerate_;
    std::shared_ptr<Handlers> handlers_;
    std::map<std::string, HIDInterfaceRef> known_;
    std::unique_ptr<UdevHidrawWatch> watch_;
};

} // namespace platform
