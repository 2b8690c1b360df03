// The HID port: starts monitors over the computer's HID interfaces. Installed in platform::Context; the
// app installs the hidraw backend, tests the fake behind the device simulator.
#pragma once

#include "platform/hid/HIDInterface.h"
#include "platform/hid/HIDMonitor.h"

#include <functional>
#include <memory>
#include <vector>

namespace platform {

class HIDManager {
public:
    using InterfaceHandler = std::function<void(const HIDInterfaceRef& interface)>;

    virtual ~HIDManager() = default;

    // Reports, on the main run loop, every interface of every attached device whose ids are in `matching`
    // (at once for those already attached), and each such interface's removal. Removal hands over the same
    // interface object that arrival did.
    virtual std::unique_ptr<HIDMonitor> startMonitor(std::vector<HIDMatch> matching, InterfaceHandler matched,
                                                     InterfaceHandler removed) = 0;
};

} // namespace platform
