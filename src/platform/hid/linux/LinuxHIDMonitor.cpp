#include "platform/hid/linux/LinuxHIDMonitor.h"

#include "platform/hid/linux/HidrawInterface.h"

#include <set>

namespace platform {

struct LinuxHIDMonitor::Handlers {
    HIDManager::InterfaceHandler matched;
    HIDManager::InterfaceHandler removed;
    bool alive = true;
};

namespace {
// A node number can be reused by the next device at once; then the path alone does not tell them apart.
bool sameDevice(const HIDProperties& a, const HIDProperties& b) {
    return a.vendorId == b.vendorId && a.productId == b.productId && a.versionNumber == b.versionNumber &&
           a.serialNumber == b.serialNumber && a.primaryUsagePage == b.primaryUsagePage &&
           a.primaryUsage == b.primaryUsage;
}
} // namespace

LinuxHIDMonitor::LinuxHIDMonitor(RunLoop& loop, std::vector<HIDMatch> matching,
                                 HIDManager::InterfaceHandler matched, HIDManager::InterfaceHandler removed,
                                 Enumerator enumerate, const Watcher& watch)
    : loop_(loop), matching_(std::move(matching)), enumerate_(std::move(enumerate)),
      handlers_(std::make_shared<Handlers>(Handlers{std::move(matched), std::move(removed)})) {
    if (watch) watch_ = watch([this] { rescan(); });
    rescan();
}

LinuxHIDMonitor::~LinuxHIDMonitor() {
    handlers_->alive = false;
}

void LinuxHIDMonitor::rescan() {
    std::map<std::string, HIDProperties> found;
    // One entry per node: the backend lists a node once per top-level collection, the first being primary.
    for (auto& properties : enumerate_(matching_))
        found.try_emplace(properties.path, std::move(properties));

    for (auto it = known_.begin(); it != known_.end();) {
        auto now = found.find(it->first);
        if (now != found.end() && sameDevice(now->second, it->second->properties())) {
            found.erase(now);
            ++it;
            continue;
        }
        announce(it->second, true);
        it = known_.erase(it);
    }
    for (auto& [path, properties] : found) {
        auto interface = std::make_shared<HidrawInterface>(loop_, std::move(properties));
        known_.emplace(path, interface);
        announce(interface, false);
    }
}

void LinuxHIDMonitor::announce(const HIDInterfaceRef& interface, bool removal) {
    loop_.post([handlers = handlers_, interface, removal] {
        if (!handlers->alive) return;
        // A copy: the handler may destroy this monitor.
        auto handler = removal ? handlers->removed : handlers->matched;
        if (handler) handler(interface);
    });
}

} // namespace platform
