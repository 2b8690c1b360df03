// The machinery both run loops share: the posted queue, the ordered timers and the descriptor watches.
// Subclasses decide what the clock is and when to wait.
#pragma once

#include "platform/runloop/RunLoop.h"

#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <utility>

namespace platform {

class PollingRunLoop : public RunLoop {
public:
    PollingRunLoop();
    ~PollingRunLoop() override;
    PollingRunLoop(const PollingRunLoop&) = delete;
    PollingRunLoop& operator=(const PollingRunLoop&) = delete;

    void post(std::function<void()> fn) override;
    TimerId after(double seconds, std::function<void()> fn) override;
    TimerId every(double interval, std::function<void()> fn) override;
    void cancel(TimerId id) override;
    WatchId watch(int fd, std::function<void()> onReadable) override;
    void unwatch(WatchId id) override;
    bool isMainThread() const override;

protected:
    // Runs posted work until the queue is empty, including work posted meanwhile. Returns whether any ran.
    bool runPosted();
    // The due time of the earliest timer, if any.
    std::optional<double> nextDue() const;
    // Fires the earliest timer when it is due at or before `limit`; returns whether one fired.
    bool fireNextTimer(double limit);
    // Blocks up to timeoutSeconds (negative: forever) for a post or a readable watched descriptor,
    // then runs the watches that became readable.
    void waitForEvents(double timeoutSeconds);
    void wake();

private:
    struct TimerEntry {
        TimerId id;
        double interval; // 0 for one-shot timers
        std::function<void()> fn;
    };
    using TimerKey = std::pair<double, std::uint64_t>; // due time, then scheduling order

    TimerId schedule(double due, double interval, std::function<void()> fn);

    std::thread::id mainThread_;
    int wakeFd_ = -1;

    std::mutex postedMutex_;
    std::deque<std::function<void()>> posted_;

    std::uint64_t nextSeq_ = 1;
    std::map<TimerKey, TimerEntry> timers_;
    std::unordered_map<TimerId, TimerKey> timerKeys_;

    WatchId nextWatch_ = 1;
    std::map<WatchId, std::pair<int, std::function<void()>>> watches_;
};

} // namespace platform
