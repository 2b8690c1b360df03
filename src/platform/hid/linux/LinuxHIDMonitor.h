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

    // Reports what `enumerate` finds now; later rescans report the differences.
    LinuxHIDMonitor(RunLoop& loop, std::vector<HIDMatch> matching, HIDManager::InterfaceHandler matched,
                    HIDManager::InterfaceHandler removed, Enumerator enumerate);
    ~LinuxHIDMonitor() override;

    void rescan();
    // Keeps the udev watch that drives the rescans alive as long as the monitor.
    void keep(std::unique_ptr<UdevHidrawWatch> watch) { watch_ = std::move(watch); }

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
