// Whether the network's default route can be used now: the HTTP clients ask before they send, so a request
// made while the computer is off-line fails at once instead of waiting for its time-out.
#pragma once

namespace platform {

class Reachability {
public:
    enum class Status { Unknown, NotReachable, Reachable };

    virtual ~Reachability() = default;
    // The current state of the default route; any thread.
    virtual Status status() const = 0;
};

} // namespace platform
