// Reachability on Linux: the network counts as reachable while the routing table holds a default route
// on some interface other than loopback, and also when no routing table can be read at all (a sandbox,
// say), since a state we cannot tell must not keep requests from being sent.
#pragma once

#include "platform/foundation/Reachability.h"
#include "platform/foundation/linux/LinuxSystemFiles.h"

namespace platform {

class RouteReachability : public Reachability {
public:
    explicit RouteReachability(LinuxSystemFiles files = {}) : files_(std::move(files)) {}
    bool isReachable() const override;

private:
    LinuxSystemFiles files_;
};

} // namespace platform
