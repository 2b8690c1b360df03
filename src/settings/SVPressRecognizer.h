// Tells single, double and long presses apart on one mouse button from its downs and ups. The hold is
// measured on the run loop's clock, in whole milliseconds: one timer at the long threshold reports the long
// press while the button is down, and the time held at the release decides the rest.
#pragma once

#include "platform/runloop/Timer.h"

#include <cstdint>
#include <functional>

class SVPressRecognizer {
public:
    // The press kinds the key actions are chosen by.
    static constexpr std::uint64_t kSingle = 1, kDouble = 2, kLongPress = 3, kLongRelease = 4;
    using Report = std::function<void(std::uint64_t pressKind)>;

    // A hold of 1000 ms or more is long; a release after 351 ms or more is a single press at once; a shorter
    // one waits 0.35 s for a second click.
    static constexpr std::int64_t kLongMilliseconds = 1000;
    static constexpr std::int64_t kClickMilliseconds = 350;
    static constexpr double kClickWait = 0.35;

    SVPressRecognizer(platform::RunLoop& loop, Report report) : loop_(loop), report_(std::move(report)) {}

    void buttonDown();
    void buttonUp();

    std::int64_t pressCount() const { return pressCount_; }

private:
    void longPressReached();
    // Ends the hold that ran `held` milliseconds.
    void endHold(std::int64_t held);

    platform::RunLoop& loop_;
    Report report_;
    platform::Timer longTimer_;
    // The wait for a second click; it belongs to its click sequence, so the next down drops it.
    platform::Timer clickCheck_;
    bool holding_ = false;
    double downAt_ = 0;
    // Presses counted in the current click sequence (0, 1 or 2).
    std::int64_t pressCount_ = 0;
    // 3 once this hold's long press was reported, else 0.
    std::uint64_t lastKeyPressType_ = 0;
};
