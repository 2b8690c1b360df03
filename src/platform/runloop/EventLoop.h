// A real run loop on the wall clock for the app's main thread (until a toolkit brings its own):
// waits in poll() for posts, watched descriptors or the next timer, so an idle app does not wake.
#pragma once

#include "platform/runloop/PollingRunLoop.h"

#include <atomic>

namespace platform {

class EventLoop : public PollingRunLoop {
public:
    double now() const override;
    double wallNow() const override;

    // Runs until quit() is called (from any thread).
    void run();
    void quit();

private:
    std::atomic<bool> quit_{false};
};

} // namespace platform
