// The app's run loop on Qt's event loop: posts are queued invocations (safe from any thread), timers are
// QTimers and descriptor watches socket notifiers, all on the main thread. It uses the QApplication that
// is already there, or makes one and owns it, so the application outlives every other service. The header
// names no Qt type in full, so the app can hold the loop without including Qt.
#pragma once

#include "platform/runloop/RunLoop.h"

#include <map>
#include <memory>
#include <thread>

class QApplication;
class QObject;
class QSocketNotifier;
class QTimer;

namespace ui::qt {

class QtRunLoop : public platform::RunLoop {
public:
    QtRunLoop();
    ~QtRunLoop() override;
    QtRunLoop(const QtRunLoop&) = delete;
    QtRunLoop& operator=(const QtRunLoop&) = delete;

    void post(std::function<void()> fn) override;
    platform::TimerId after(double seconds, std::function<void()> fn) override;
    platform::TimerId every(double interval, std::function<void()> fn) override;
    void cancel(platform::TimerId id) override;
    platform::WatchId watch(int fd, std::function<void()> onReadable) override;
    void unwatch(platform::WatchId id) override;
    double now() const override;
    double wallNow() const override;
    bool isMainThread() const override { return std::this_thread::get_id() == mainThread_; }

    // Runs Qt's event loop until quit() (from any thread).
    int run();
    void quit();

private:
    platform::TimerId schedule(double seconds, bool repeat, std::function<void()> fn);

    std::unique_ptr<QApplication> ownedApplication_;
    std::thread::id mainThread_;
    // Owns the timers and notifiers; posted work is delivered to it, so nothing runs after it is gone.
    std::unique_ptr<QObject> context_;
    std::map<platform::TimerId, QTimer*> timers_;
    std::map<platform::WatchId, QSocketNotifier*> watches_;
    std::uint64_t nextId_ = 1;
};

} // namespace ui::qt
