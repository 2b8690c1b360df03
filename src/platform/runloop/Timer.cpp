#include "platform/runloop/Timer.h"

namespace platform {

void Timer::once(RunLoop& loop, double seconds, std::function<void()> fn) {
    invalidate();
    loop_ = &loop;
    // A one-shot timer is no longer valid once it has fired.
    id_ = loop.after(seconds, [this, fn = std::move(fn)] {
        loop_ = nullptr;
        id_ = 0;
        fn();
    });
}

void Timer::repeat(RunLoop& loop, double interval, std::function<void()> fn) {
    invalidate();
    loop_ = &loop;
    id_ = loop.every(interval, std::move(fn));
}

void Timer::invalidate() {
    if (loop_) loop_->cancel(id_);
    loop_ = nullptr;
    id_ = 0;
}

} // namespace platform
