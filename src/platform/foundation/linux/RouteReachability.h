// Reachability on Linux: the network counts as reachable while the routing table holds a default route
// on some interface other than loopback.
#pragma once

#include "platform/foundation/Reachability.h"
#include "platform/foundation/linux/LinuxSystemFiles.h"

namespace platform {

class RouteReachability : public Reachability {
public:
    explicit RouteReachability(LinuxSystemFiles files = {}) : files_(std::move(files)) {}
    bool isReachable() const override { return defaultRouteInterface(files_).has_value(); }

private:
    LinuxSystemFiles files_;
};

} // namespace platform
