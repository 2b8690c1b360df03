// A worker thread that runs submitted work one item at a time, in submission order: the stand-in for a
// dispatch queue guarded by a count-1 semaphore. Destruction finishes the queued work, then joins.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace platform {

class SerialQueue {
public:
    explicit SerialQueue(std::string name);
    ~SerialQueue();
    SerialQueue(const SerialQueue&) = delete;
    SerialQueue& operator=(const SerialQueue&) = delete;

    void async(std::function<void()> fn);
    // Blocks until every item submitted before this call has run.
    void drain();
    bool isCurrent() const { return std::this_thread::get_id() == thread_.get_id(); }
    const std::string& name() const { return name_; }

private:
    void loop();

    std::string name_;
    std::mutex mutex_;
    std::condition_variable cv_;
    std::deque<std::function<void()>> items_;
    bool stopping_ = false;
    bool busy_ = false;
    std::thread thread_;
};

} // namespace platform
