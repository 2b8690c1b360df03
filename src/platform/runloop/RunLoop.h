// The main thread's run loop: posted work, one-shot and repeating timers, descriptor watches and the clock.
// Everything that happens "later" in the app goes through here, so tests can drive it in virtual time.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

using TimerId = std::uint64_t;
using WatchId = std::uint64_t;

class RunLoop {
public:
    virtual ~RunLoop() = default;

    // Queues fn to run on the loop's thread; safe to call from any thread.
    virtual void post(std::function<void()> fn) = 0;
    // Runs fn once, `seconds` from now (negative counts as zero). Main thread only.
    virtual TimerId after(double seconds, std::function<void()> fn) = 0;
    // Runs fn every `interval` seconds, first after one interval, until cancelled. Main thread only.
    virtual TimerId every(double interval, std::function<void()> fn) = 0;
    // Cancels a timer; unknown or already fired ids are ignored. Safe inside the timer's own callback.
    virtual void cancel(TimerId id) = 0;

    // Calls onReadable on the loop's thread whenever fd is readable. Main thread only.
    virtual WatchId watch(int fd, std::function<void()> onReadable) = 0;
    virtual void unwatch(WatchId id) = 0;

    // Monotonic seconds; only differences mean anything.
    virtual double now() const = 0;
    // Seconds since 1970-01-01 UTC.
    virtual double wallNow() const = 0;
    virtual bool isMainThread() const = 0;

    // Runs fn at once when called on the loop's thread, else posts it.
    void runOnMain(std::function<void()> fn);
};

} // namespace platform
