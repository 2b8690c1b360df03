#include "platform/ui/qt/QtRunLoop.h"

#include "platform/foundation/Log.h"

#include <QApplication>
#include <QObject>
#include <QSocketNotifier>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdlib>

namespace ui::qt {
namespace {

// Without any display Qt would abort; the app then runs on Qt's offscreen platform, with a log line. With
// an X display Qt is kept on it (XWayland included), since Wayland lets no client place its windows.
void choosePlatform() {
    if (std::getenv("QT_QPA_PLATFORM")) return;
    if (std::getenv("DISPLAY")) {
        ::setenv("QT_QPA_PLATFORM", "xcb", 1);
        return;
    }
    platform::Log::write("no X display: windows, the tray icon and menus are not shown");
    ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
}

int milliseconds(double seconds) {
    return static_cast<int>(std::lround(std::max(0.0, seconds) * 1000));
}

} // namespace

QtRunLoop::QtRunLoop() : mainThread_(std::this_thread::get_id()) {
    if (!QCoreApplication::instance()) {
        choosePlatform();
        static int argc = 1;
        static char name[] = "sorvane";
        static char* argv[] = {name, nullptr};
        ownedApplication_ = std::make_unique<QApplication>(argc, argv);
        // The app lives in the tray: closing its last window does not end it.
        QApplication::setQuitOnLastWindowClosed(false);
    }
    context_ = std::make_unique<QObject>();
}

QtRunLoop::~QtRunLoop() {
    context_.reset();
}

void QtRunLoop::post(std::function<void()> fn) {
    QMetaObject::invokeMethod(context_.get(), std::move(fn), Qt::QueuedConnection);
}

platform::TimerId QtRunLoop::schedule(double seconds, bool repeat, std::function<void()> fn) {
    const platform::TimerId id = nextId_++;
    auto* timer = new QTimer(context_.get());
    timer->setTimerType(Qt::PreciseTimer);
    timer->setSingleShot(!repeat);
    QObject::connect(timer, &QTimer::timeout, context_.get(), [this, id, repeat, fn = std::move(fn)] {
        // The callback may cancel its own timer or the loop may drop it; keep a copy to run.
        auto run = fn;
        if (!repeat) cancel(id);
        run();
    });
    timers_[id] = timer;
    timer->start(milliseconds(seconds));
    return id;
}

platform::TimerId QtRunLoop::after(double seconds, std::function<void()> fn) {
    return schedule(seconds, false, std::move(fn));
}

platform::TimerId QtRunLoop::every(double interval, std::function<void()> fn) {
    return schedule(interval, true, std::move(fn));
}

void QtRunLoop::cancel(platform::TimerId id) {
    auto it = timers_.find(id);
    if (it == timers_.end()) return;
    it->second->stop();
    it->second->deleteLater();
    timers_.erase(it);
}

platform::WatchId QtRunLoop::watch(int fd, std::function<void()> onReadable) {
    const platform::WatchId id = nextId_++;
    auto* notifier = new QSocketNotifier(fd, QSocketNotifier::Read, context_.get());
    QObject::connect(notifier, &QSocketNotifier::activated, context_.get(),
                     [fn = std::move(onReadable)] { fn(); });
    watches_[id] = notifier;
    return id;
}

void QtRunLoop::unwatch(platform::WatchId id) {
    auto it = watches_.find(id);
    if (it == watches_.end()) return;
    it->second->setEnabled(false);
    it->second->deleteLater();
    watches_.erase(it);
}

double QtRunLoop::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double QtRunLoop::wallNow() const {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int QtRunLoop::run() {
    return QCoreApplication::exec();
}

void QtRunLoop::quit() {
    // exit(), not quit(): a window that refuses to close must not keep the loop running.
    post([] { QCoreApplication::exit(0); });
}

} // namespace ui::qt
