// The run loop of tests: virtual time stands still until advance() moves it, firing due timers in order
// (timers due at the same instant first-in first-out) and running what they post. Real I/O threads still
// post into it; pumpUntil waits for their work without moving virtual time.
#pragma once

#include "platform/runloop/PollingRunLoop.h"

namespace platform {

class ManualRunLoop : public PollingRunLoop {
public:
    // Virtual time starts at an arbitrary positive monotonic value and at the given wall-clock second.
    explicit ManualRunLoop(double wallStart = 1'700'000'000.0);

    double now() const override { return now_; }
    double wallNow() const override { return wallStart_ + (now_ - start_); }

    // Moves virtual time forward by `seconds`, firing every timer that falls due on the way.
    void advance(double seconds);
    // Runs posted work and timers already due, without moving time.
    void runUntilIdle();
    // Runs posted work and watched descriptors until predicate holds or realTimeout seconds of real time
    // pass; virtual time does not move. Returns the predicate's last value.
    bool pumpUntil(const std::function<bool()>& predicate, double realTimeout = 5.0);

private:
    double start_;
    double now_;
    double wallStart_;
};

} // namespace platform
