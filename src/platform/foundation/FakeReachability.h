// The reachability of tests: reports whatever the test sets, reachable until told otherwise.
#pragma once

#include "platform/foundation/Reachability.h"

#include <atomic>

namespace platform {

class FakeReachability : public Reachability {
public:
    Status status() const override { return status_; }
    void setStatus(Status status) { status_ = status; }

private:
    std::atomic<Status> status_{Status::Reachable};
};

} // namespace platform
