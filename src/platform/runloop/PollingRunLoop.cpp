#include "platform/runloop/PollingRunLoop.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <poll.h>
#include <stdexcept>
#include <sys/eventfd.h>
#include <unistd.h>
#include <vector>

namespace platform {

PollingRunLoop::PollingRunLoop() : mainThread_(std::this_thread::get_id()) {
    wakeFd_ = ::eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK);
    if (wakeFd_ < 0) throw std::runtime_error("eventfd failed");
}

PollingRunLoop::~PollingRunLoop() {
    ::close(wakeFd_);
}

void PollingRunLoop::post(std::function<void()> fn) {
    {
        std::lock_guard lock(postedMutex_);
        posted_.push_back(std::move(fn));
    }
    wake();
}

void PollingRunLoop::wake() {
    const std::uint64_t one = 1;
    [[maybe_unused]] auto written = ::write(wakeFd_, &one, sizeof one);
}

TimerId PollingRunLoop::after(double seconds, std::function<void()> fn) {
    return schedule(now() + std::max(0.0, seconds), 0, std::move(fn));
}

TimerId PollingRunLoop::every(double interval, std::function<void()> fn) {
    // A zero interval would spin; the smallest repeat we honour is a millisecond.
    interval = std::max(interval, 0.001);
    return schedule(now() + interval, interval, std::move(fn));
}

TimerId PollingRunLoop::schedule(double due, double interval, std::function<void()> fn) {
    const std::uint64_t seq = nextSeq_++;
    const TimerId id = seq;
    timers_.emplace(TimerKey{due, seq}, TimerEntry{id, interval, std::move(fn)});
    timerKeys_.emplace(id, TimerKey{due, seq});
    return id;
}

void PollingRunLoop::cancel(TimerId id) {
    auto it = timerKeys_.find(id);
    if (it == timerKeys_.end()) return;
    timers_.erase(it->second);
    timerKeys_.erase(it);
}

WatchId PollingRunLoop::watch(int fd, std::function<void()> onReadable) {
    const WatchId id = nextWatch_++;
    watches_.emplace(id, std::make_pair(fd, std::move(onReadable)));
    return id;
}

void PollingRunLoop::unwatch(WatchId id) {
    watches_.erase(id);
}

bool PollingRunLoop::isMainThread() const {
    return std::this_thread::get_id() == mainThread_;
}

bool PollingRunLoop::runPosted() {
    bool ran = false;
    for (;;) {
        std::function<void()> fn;
        {
            std::lock_guard lock(postedMutex_);
            if (posted_.empty()) return ran;
            fn = std::move(posted_.front());
            posted_.pop_front();
        }
        fn();
        ran = true;
    }
}

std::optional<double> PollingRunLoop::nextDue() const {
    if (timers_.empty()) return std::nullopt;
    return timers_.begin()->first.first;
}

bool PollingRunLoop::fireNextTimer(double limit) {
    if (timers_.empty() || timers_.begin()->first.first > limit) return false;
    auto node = timers_.extract(timers_.begin());
    const TimerKey key = node.key();
    TimerEntry& entry = node.mapped();
    timerKeys_.erase(entry.id);
    if (entry.interval <= 0) {
        entry.fn();
        return true;
    }
    // Re-arm before calling, so the callback can cancel its own timer. The next due time counts from the
    // scheduled one, which keeps repeats exact in virtual time; a real loop that fell behind skips ahead.
    double next = key.first + entry.interval;
    if (next <= now()) next = now() + entry.interval;
    const TimerKey nextKey{next, nextSeq_++};
    auto fn = entry.fn;
    timerKeys_.emplace(entry.id, nextKey);
    timers_.emplace(nextKey, std::move(entry));
    fn();
    return true;
}

void PollingRunLoop::waitForEvents(double timeoutSeconds) {
    std::vector<pollfd> fds;
    std::vector<WatchId> ids;
    fds.push_back({wakeFd_, POLLIN, 0});
    for (const auto& [id, w] : watches_) {
        fds.push_back({w.first, POLLIN, 0});
        ids.push_back(id);
    }
    const int timeoutMs = timeoutSeconds < 0 ? -1 : static_cast<int>(std::ceil(timeoutSeconds * 1000.0));
    const int n = ::poll(fds.data(), fds.size(), timeoutMs);
    if (n <= 0) return;
    if (fds[0].revents & POLLIN) {
        std::uint64_t count = 0;
        [[maybe_unused]] auto got = ::read(wakeFd_, &count, sizeof count);
    }
    for (std::size_t i = 1; i < fds.size(); ++i) {
        if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
        // A watch may be removed by an earlier callback in this same round.
        auto it = watches_.find(ids[i - 1]);
        if (it == watches_.end()) continue;
        auto fn = it->second.second;
        fn();
    }
}

} // namespace platform
