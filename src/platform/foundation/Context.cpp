#include "platform/foundation/Context.h"

#include <atomic>

namespace platform {

namespace {
std::atomic<Context*> currentContext{nullptr};
}

Context::Context() = default;

Context::~Context() {
    dropShared();
    services_.clear();
    while (!installOrder_.empty())
        installOrder_.pop_back();
    if (installed_) currentContext.store(previous_);
}

Context& Context::current() {
    Context* c = currentContext.load();
    if (!c) throw std::logic_error("no platform context installed");
    return *c;
}

bool Context::hasCurrent() {
    return currentContext.load() != nullptr;
}

void Context::install() {
    previous_ = currentContext.exchange(this);
    installed_ = true;
}

std::size_t Context::nextSlot() {
    static std::atomic<std::size_t> next{0};
    return next.fetch_add(1);
}

void Context::dropShared() {
    // Destroy outside the lock's bookkeeping: a destructor may still look another shared instance up.
    for (;;) {
        Shared last;
        {
            std::lock_guard lock(sharedMutex_);
            if (shared_.empty()) break;
            last = std::move(shared_.back());
            shared_.pop_back();
            sharedSlots_[last.slot] = nullptr;
        }
        last.owner.reset();
    }
}

} // namespace platform
