#include "platform/hid/FakeHIDManager.h"

#include <algorithm>

namespace platform {

struct FakeHIDManager::MonitorState {
    std::vector<HIDMatch> matching;
    InterfaceHandler matched;
    InterfaceHandler removed;
    bool alive = true;

    bool matches(const HIDProperties& p) const {
        return std::any_of(matching.begin(), matching.end(), [&](const HIDMatch& m) {
            return m.vendorId == p.vendorId && m.productId == p.productId;
        });
    }
};

class FakeHIDManager::Monitor : public HIDMonitor {
public:
    explicit Monitor(std::shared_ptr<MonitorState> state) : state_(std::move(state)) {}
    ~Monitor() override { state_->alive = false; }

private:
    std::shared_ptr<MonitorState> state_;
};

std::unique_ptr<HIDMonitor> FakeHIDManager::startMonitor(std::vector<HIDMatch> matching,
                                                         InterfaceHandler matched, InterfaceHandler removed) {
    auto state = std::make_shared<MonitorState>();
    state->matching = std::move(matching);
    state->matched = std::move(matched);
    state->removed = std::move(removed);
    std::erase_if(monitors_, [](const auto& weak) { return weak.expired(); });
    monitors_.push_back(state);
    ++monitorsStarted_;
    for (const auto& interface : attached_)
        announce(state, interface, false);
    return std::make_unique<Monitor>(state);
}

std::shared_ptr<FakeHIDInterface> FakeHIDManager::plug(HIDProperties properties) {
    auto interface = std::make_shared<FakeHIDInterface>(loop_, std::move(properties));
    attached_.push_back(interface);
    for (const auto& weak : monitors_)
        if (auto monitor = weak.lock()) announce(monitor, interface, false);
    return interface;
}

void FakeHIDManager::unplug(const std::shared_ptr<FakeHIDInterface>& interface) {
    auto it = std::find(attached_.begin(), attached_.end(), interface);
    if (it == attached_.end()) return;
    attached_.erase(it);
    interface->detach();
    for (const auto& weak : monitors_)
        if (auto monitor = weak.lock()) announce(monitor, interface, true);
}

int FakeHIDManager::liveMonitors() const {
    return static_cast<int>(std::count_if(monitors_.begin(), monitors_.end(), [](const auto& weak) {
        auto monitor = weak.lock();
        return monitor && monitor->alive;
    }));
}

void FakeHIDManager::announce(const std::shared_ptr<MonitorState>& monitor, const HIDInterfaceRef& interface,
                              bool removal) {
    if (!monitor->matches(interface->properties())) return;
    loop_.post([monitor, interface, removal] {
        if (!monitor->alive) return;
        // A copy: the handler may destroy the monitor that holds it.
        auto handler = removal ? monitor->removed : monitor->matched;
        if (handler) handler(interface);
    });
}

} // namespace platform
