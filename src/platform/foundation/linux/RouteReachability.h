// Reachability on Linux: the network counts as reachable while the kernel's routing tables hold a default
// route (IPv4 or IPv6) that is up on an interface other than loopback. Read afresh at every question, so
// there is nothing to watch and nothing wakes the idle app.
#pragma once

#include "platform/foundation/Reachability.h"
#include "platform/foundation/linux/LinuxSystemFiles.h"

namespace platform {

class RouteReachability : public Reachability {
public:
    explicit RouteReachability(LinuxSystemFiles files = {}) : files_(std::move(files)) {}
    Status status() const override;

private:
    LinuxSystemFiles files_;
};

} // namespace platform
