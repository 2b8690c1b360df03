// Whether the network can be reached at all, asked before a request goes out so an off-line computer
// gets a clear answer instead of a long time-out.
#pragma once

namespace platform {

class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool isReachable() const = 0;
};

} // namespace platform
