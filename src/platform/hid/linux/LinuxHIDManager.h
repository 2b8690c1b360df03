// The HID port of the app on Linux: hidapi (hidraw) lists the matching interfaces with their properties,
// a udev monitor tells when to look again, and each interface is read and written through its hidraw node.
#pragma once

#include "platform/hid/HIDManager.h"
#include "platform/runloop/RunLoop.h"

namespace platform {

class LinuxHIDManager : public HIDManager {
public:
    explicit LinuxHIDManager(RunLoop& loop);
    ~LinuxHIDManager() override;
    LinuxHIDManager(const LinuxHIDManager&) = delete;
    LinuxHIDManager& operator=(const LinuxHIDManager&) = delete;

    std::unique_ptr<HIDMonitor> startMonitor(std::vector<HIDMatch> matching, InterfaceHandler matched,
                                             InterfaceHandler removed) override;

    // Every attached interface of the given ids, one entry per interface (hidapi's listing).
    static std::vector<HIDProperties> enumerate(const std::vector<HIDMatch>& matching);
    // Whether a device of these ids is one `matching` asks for; an id of 0 in a match stands for any.
    static bool matches(const std::vector<HIDMatch>& matching, std::uint16_t vendorId,
                        std::uint16_t productId);

private:
    RunLoop& loop_;
};

} // namespace platform
