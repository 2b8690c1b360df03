#include "General/QZKit/PGTDelayInvocation.h"

#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"

#include <atomic>
#include <memory>
#include <unordered_map>

namespace {

// The process's pending bursts by key; a shared instance, so every test starts with none.
class DelayInvocationRegistry {
public:
    void invoke(const std::string& key, std::function<void()> work, std::function<void()> completion,
                float interval, bool atOnce) {
        if (!work) {
            // An entry without work would never end, and every later call with its key would be lost.
            platform::Log::write("delayed call '" + key + "' without work ignored");
            return;
        }
        auto it = entries_.find(key);
        // An entry whose timer already took its work is finishing; this call starts the next burst.
        if (it != entries_.end() && it->second->isPending()) {
            it->second->setInvocation(std::move(work));
            return;
        }
        auto entry = std::make_unique<PGTDelayInvocation>(platform::Context::current().runLoop());
        PGTDelayInvocation* raw = entry.get();
        raw->setTimerInterval(interval);
        raw->setInvocationKey(key);
        raw->setExcutedCallback([this, key, raw, completion = std::move(completion)] {
            // Local copy: erasing the entry destroys this callback.
            auto done = completion;
            if (auto found = entries_.find(key); found != entries_.end() && found->second.get() == raw)
                entries_.erase(found);
            if (done) done();
        });
        entries_[key] = std::move(entry);
        raw->setInvocation(std::move(work), atOnce);
    }

private:
    std::unordered_map<std::string, std::unique_ptr<PGTDelayInvocation>> entries_;
};

DelayInvocationRegistry& registry() {
    return platform::Context::current().shared<DelayInvocationRegistry>();
}

} // namespace

void delayInvokeDebounced(const std::string& key, std::function<void()> work,
                          std::function<void()> completion, float interval) {
    registry().invoke(key, std::move(work), std::move(completion), interval, false);
}

void delayInvokeThrottled(const std::string& key, std::function<void()> work,
                          std::function<void()> completion, float interval) {
    registry().invoke(key, std::move(work), std::move(completion), interval, true);
}

std::string delayInvocationUniqueKey(std::string_view place) {
    static std::atomic<std::uint64_t> serial{0};
    return std::string(place) + "#" + std::to_string(++serial);
}

void PGTDelayInvocation::setInvocation(std::function<void()> work, bool excuteAtOnce) {
    invocation_ = std::move(work);
    const bool first = setInvockeCount_ == 0;
    if (first && !excuteAtOnce) ++setInvockeCount_;
    ++setInvockeCount_;
    if (timerInterval_ <= 0) timerInterval_ = 1.0f;
    timer_.once(loop_, timerInterval_, [this] { excuteInvocation(); });
    // Run last, so work that calls in again with the same key finds the burst already armed.
    if (first && excuteAtOnce) {
        auto now = invocation_;
        now();
    }
}

void PGTDelayInvocation::excuteInvocation() {
    if (!invocation_) return;
    auto work = std::exchange(invocation_, nullptr);
    // Copied: the callback may remove this entry, and with it the callback itself.
    auto finished = excutedCallback_;
    if (setInvockeCount_ >= 2) work();
    if (finished) finished();
}
