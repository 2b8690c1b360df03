// A running watch for matching HID interfaces. It reports every matching interface attached when it starts
// and every one attached or removed later, until it is destroyed; destroying it inside one of its own
// callbacks is allowed.
#pragma once

namespace platform {

class HIDMonitor {
public:
    virtual ~HIDMonitor() = default;
};

} // namespace platform
