// An owned timer on the run loop: cancelled when invalidated, replaced or destroyed, so a callback never
// outlives the object that scheduled it. Not movable: a pending one-shot refers back to its owner.
#pragma once

#include "platform/runloop/RunLoop.h"

namespace platform {

class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { invalidate(); }

    // Schedules fn once after `seconds`, cancelling whatever this timer held before.
    void once(RunLoop& loop, double seconds, std::function<void()> fn);
    // Schedules fn every `interval` seconds, cancelling whatever this timer held before.
    void repeat(RunLoop& loop, double interval, std::function<void()> fn);
    void invalidate();
    bool isValid() const { return loop_ != nullptr; }

private:
    RunLoop* loop_ = nullptr;
    TimerId id_ = 0;
};

} // namespace platform
