// Debounce and throttle: calls that share a key within one interval of each other form a burst; the
// debounced form runs the burst's latest work once at its end, the throttled form runs the first call's
// work at once and the latest later work, if any came, at the end. PGTDelayInvocation is one burst's state.
#pragma once

#include "platform/runloop/Timer.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Calls passing the same key coalesce. A call site whose work is always the same passes one fixed key for
// that place; a call site whose work carries values from its own call must not fold into another call's
// burst, so it passes delayInvocationUniqueKey(place) for a key of its own on every call.
// The interval (0 or less counts as 1 s) and the completion are those of the burst's first call; the
// completion runs when the burst ends. Main thread only.
void delayInvokeDebounced(const std::string& key, std::function<void()> work,
                          std::function<void()> completion, float interval);
void delayInvokeThrottled(const std::string& key, std::function<void()> work,
                          std::function<void()> completion, float interval);
// A key no other call has had: the place's name followed by a process-wide serial number.
std::string delayInvocationUniqueKey(std::string_view place);

class PGTDelayInvocation {
public:
    explicit PGTDelayInvocation(platform::RunLoop& loop) : loop_(loop) {}
    PGTDelayInvocation(const PGTDelayInvocation&) = delete;
    PGTDelayInvocation& operator=(const PGTDelayInvocation&) = delete;

    // Keeps work as the burst's latest and restarts the timer. On the burst's first call the work runs
    // now when excuteAtOnce is set (and then not again at the end unless more calls come); otherwise it
    // counts as a pending run for the end.
    void setInvocation(std::function<void()> work, bool excuteAtOnce);
    void setInvocation(std::function<void()> work) { setInvocation(std::move(work), true); }
    // The timer's end: runs the latest work when it is still owed, then the excuted callback, which may
    // destroy this entry.
    void excuteInvocation();

    float timerInterval() const { return timerInterval_; }
    void setTimerInterval(float seconds) { timerInterval_ = seconds; }
    std::int64_t setInvockeCount() const { return setInvockeCount_; }
    const std::string& invocationKey() const { return invocationKey_; }
    void setInvocationKey(std::string key) { invocationKey_ = std::move(key); }
    void setExcutedCallback(std::function<void()> callback) { excutedCallback_ = std::move(callback); }
    // True from the first setInvocation until the timer takes the work; a call for this key after that
    // starts a new burst.
    bool isPending() const { return static_cast<bool>(invocation_); }

private:
    platform::RunLoop& loop_;
    platform::Timer timer_;
    float timerInterval_ = 0;
    std::int64_t setInvockeCount_ = 0;
    std::string invocationKey_;
    std::function<void()> excutedCallback_;
    std::function<void()> invocation_;
};
