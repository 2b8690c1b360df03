// The reachability of tests: reachable until a test says otherwise.
#pragma once

#include "platform/foundation/Reachability.h"

namespace platform {

class FixedReachability : public Reachability {
public:
    bool isReachable() const override { return reachable_; }
    void setReachable(bool reachable) { reachable_ = reachable; }

private:
    bool reachable_ = true;
};

} // namespace platform
