#include "platform/runloop/RunLoop.h"

namespace platform {

void RunLoop::runOnMain(std::function<void()> fn) {
    if (isMainThread())
        fn();
    else
        post(std::move(fn));
}

} // namespace platform
