// Reachability on Linux: the network counts as reachable while the kernel's routing tables hold a default
// route (IPv4 or IPv6) that is up on an interface other than loopback. Read afresh at every question, so
// there is nothing to watch and nothing wakes the idle app.
#pragma once

#include "platform/foundation/Reachability.h"

#include <string>

namespace platform {

class LinuxReachability : public Reachability {
public:
    // `procNet` is the folder holding the kernel's "route" and "ipv6_route" tables.
    explicit LinuxReachability(std::string procNet = "/proc/net") : procNet_(std::move(procNet)) {}

    Status status() const override;

private:
    std::string procNet_;
};

} // namespace platform
