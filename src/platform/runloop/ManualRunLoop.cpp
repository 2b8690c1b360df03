#include "platform/runloop/ManualRunLoop.h"

#include <chrono>

namespace platform {

ManualRunLoop::ManualRunLoop(double wallStart) : start_(1000.0), now_(1000.0), wallStart_(wallStart) {}

void ManualRunLoop::runUntilIdle() {
    for (;;) {
        runPosted();
        if (!fireNextTimer(now_)) {
            if (!runPosted()) return;
        }
    }
}

void ManualRunLoop::advance(double seconds) {
    const double target = now_ + (seconds > 0 ? seconds : 0);
    runUntilIdle();
    for (;;) {
        auto due = nextDue();
        if (!due || *due > target) break;
        if (*due > now_) now_ = *due;
        fireNextTimer(now_);
        runUntilIdle();
    }
    now_ = target;
    runUntilIdle();
}

bool ManualRunLoop::pumpUntil(const std::function<bool()>& predicate, double realTimeout) {
    using clock = std::chrono::steady_clock;
    const auto deadline = clock::now() + std::chrono::duration<double>(realTimeout);
    for (;;) {
        runUntilIdle();
        if (predicate()) return true;
        const double left = std::chrono::duration<double>(deadline - clock::now()).count();
        if (left <= 0) return predicate();
        waitForEvents(left);
    }
}

} // namespace platform
