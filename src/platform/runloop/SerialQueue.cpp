#include "platform/runloop/SerialQueue.h"

namespace platform {

SerialQueue::SerialQueue(std::string name) : name_(std::move(name)), thread_([this] { loop(); }) {}

SerialQueue::~SerialQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    cv_.notify_all();
    thread_.join();
}

void SerialQueue::async(std::function<void()> fn) {
    {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(fn));
    }
    cv_.notify_all();
}

void SerialQueue::drain() {
    std::unique_lock lock(mutex_);
    cv_.wait(lock, [this] { return items_.empty() && !busy_; });
}

void SerialQueue::loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        cv_.wait(lock, [this] { return stopping_ || !items_.empty(); });
        if (items_.empty()) return; // stopping, and nothing left to do
        auto fn = std::move(items_.front());
        items_.pop_front();
        busy_ = true;
        lock.unlock();
        fn();
        lock.lock();
        busy_ = false;
        cv_.notify_all();
    }
}

} // namespace platform
