// The HID port in memory for tests: interfaces are plugged and unplugged by the test (usually through the
// device simulator) and every live monitor hears of them on the run loop, as the real port reports them.
#pragma once

#include "platform/hid/FakeHIDInterface.h"
#include "platform/hid/HIDManager.h"

#include <memory>
#include <vector>

namespace platform {

class FakeHIDManager : public HIDManager {
public:
    explicit FakeHIDManager(RunLoop& loop) : loop_(loop) {}

    std::unique_ptr<HIDMonitor> startMonitor(std::vector<HIDMatch> matching, InterfaceHandler matched,
                                             InterfaceHandler removed) override;

    // Attaches an interface; monitors that match its ids are told on the run loop.
    std::shared_ptr<FakeHIDInterface> plug(HIDProperties properties);
    // Detaches it; monitors that match its ids are told on the run loop.
    void unplug(const std::shared_ptr<FakeHIDInterface>& interface);

    // The interfaces attached now, in the order they were plugged in.
    const std::vector<std::shared_ptr<FakeHIDInterface>>& attached() const { return attached_; }
    // Monitors started and not yet destroyed.
    int liveMonitors() const;
    int monitorsStarted() const { return monitorsStarted_; }

private:
    struct MonitorState;
    class Monitor;

    void announce(const std::shared_ptr<MonitorState>& monitor, const HIDInterfaceRef& interface,
                  bool removal);

    RunLoop& loop_;
    std::vector<std::shared_ptr<FakeHIDInterface>> attached_;
    std::vector<std::weak_ptr<MonitorState>> monitors_;
    int monitorsStarted_ = 0;
};

} // namespace platform
