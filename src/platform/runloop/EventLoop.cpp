#include "platform/runloop/EventLoop.h"

#include <chrono>

namespace platform {

double EventLoop::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double EventLoop::wallNow() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void EventLoop::run() {
    while (!quit_.load()) {
        runPosted();
        while (fireNextTimer(now()))
            runPosted();
        if (quit_.load()) break;
        auto due = nextDue();
        waitForEvents(due ? std::max(0.0, *due - now()) : -1.0);
    }
}

void EventLoop::quit() {
    quit_.store(true);
    wake();
}

} // namespace platform
