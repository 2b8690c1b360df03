#include "platform/ui/Application.h"

#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace ui {
namespace {

std::shared_ptr<Window> strong(Window& window) {
    return std::static_pointer_cast<Window>(window.shared_from_this());
}

} // namespace

Application::Application() : Application(platform::Context::current().service<WindowServer>()) {}

Application& Application::shared() {
    return platform::Context::current().shared<Application>();
}

void Application::finishLaunching() {
    if (running_) return;
    running_ = true;
    if (delegate_) delegate_->applicationWillFinishLaunching();
    if (delegate_) delegate_->applicationDidFinishLaunching();
}

void Application::terminate() {
    if (terminated_) return;
    if (delegate_ && delegate_->applicationShouldTerminate() == TerminateReply::Cancel) return;
    if (delegate_) delegate_->applicationWillTerminate();
    terminated_ = true;
    running_ = false;
    server_.terminate();
}

void Application::reopen() {
    if (delegate_) delegate_->applicationShouldHandleReopen(!orderedWindows().empty());
}

void Application::setAppearance(Appearance appearance) {
    appearance_ = appearance;
    server_.setLightAppearance(appearance == Appearance::Light);
}

void Application::activateIgnoringOtherApps(bool) {
    server_.activate();
    setActive(true);
}

void Application::hideCursor() {
    if (cursorHides_++ == 0) server_.setCursorHidden(true);
}

void Application::unhideCursor() {
    if (cursorHides_ == 0) return;
    if (--cursorHides_ == 0) server_.setCursorHidden(false);
}

void Application::setActive(bool active) {
    if (active == active_) return;
    Window* before = keyWindow();
    active_ = active;
    // Coming back to the front, the frontmost window that can be key takes the keyboard again.
    if (active_ && !key_.lock()) key_ = frontmostKeyCandidate(nullptr);
    keyChanged(before);
    if (!delegate_) return;
    if (active_)
        delegate_->applicationDidBecomeActive();
    else
        delegate_->applicationDidResignActive();
}

Window* Application::keyWindow() const {
    if (!active_) return nullptr;
    auto key = key_.lock();
    return key && key->isVisible() ? key.get() : nullptr;
}

void Application::prune() {
    std::erase_if(order_, [](auto& w) { return w.expired(); });
}

std::vector<Window*> Application::orderedWindows() const {
    std::vector<Window*> windows;
    for (auto& weak : order_)
        if (auto w = weak.lock()) windows.push_back(w.get());
    return windows;
}

Window* Application::mainWindow() const {
    for (Window* w : orderedWindows())
        if (w->styleMask() & Window::Titled) return w;
    return nullptr;
}

Window* Application::windowAt(Point screenPoint) const {
    for (Window* w : orderedWindows())
        if (!w->ignoresMouseEvents() && w->frame().contains(screenPoint)) return w;
    return nullptr;
}

std::shared_ptr<Window> Application::frontmostKeyCandidate(const Window* except) const {
    for (auto& weak : order_) {
        auto w = weak.lock();
        if (w && w.get() != except && w->canBecomeKeyWindow()) return w;
    }
    return nullptr;
}

void Application::orderFront(Window& window) {
    if (window.weak_from_this().expired()) {
        platform::Log::write("ui: a window must be owned by a shared_ptr to be ordered front; ignored");
        return;
    }
    prune();
    std::erase_if(order_, [&](auto& w) { return w.lock().get() == &window; });
    auto at = std::find_if(order_.begin(), order_.end(),
                           [&](auto& w) { return w.lock()->level() <= window.level(); });
    order_.insert(at, strong(window));
    const bool appeared = !window.isVisible();
    window.setVisible(true);
    server_.windowDidOrder(window);
    if (appeared) window.display();
}

void Application::orderOut(Window& window) {
    if (!window.isVisible()) return;
    Window* before = keyWindow();
    std::erase_if(order_, [&](auto& w) { return w.expired() || w.lock().get() == &window; });
    window.setVisible(false);
    if (key_.lock().get() == &window) key_ = frontmostKeyCandidate(&window);
    server_.windowDidOrder(window);
    keyChanged(before);
}

void Application::makeKey(Window& window) {
    if (!window.canBecomeKeyWindow() || !window.isVisible()) return;
    Window* before = keyWindow();
    key_ = strong(window);
    keyChanged(before);
}

void Application::keyChanged(Window* before) {
    Window* after = keyWindow();
    if (after == before) return;
    if (before) before->didResignKey();
    if (after) after->didBecomeKey();
    server_.keyWindowDidChange(after);
}

Application::MonitorId Application::addLocalMonitorForEvents(EventMask mask, LocalMonitor handler) {
    const MonitorId id = nextMonitor_++;
    monitors_.push_back({id, mask, std::move(handler)});
    return id;
}

void Application::removeMonitor(MonitorId id) {
    std::erase_if(monitors_, [&](const Monitor& m) { return m.id == id; });
}

void Application::sendEvent(Event event) {
    // A monitor may remove itself or others; walk a copy and skip those gone meanwhile.
    std::vector<Monitor> monitors = monitors_;
    for (const Monitor& m : monitors) {
        if (!event.matches(m.mask)) continue;
        if (std::none_of(monitors_.begin(), monitors_.end(), [&](const Monitor& x) { return x.id == m.id; }))
            continue;
        std::optional<Event> passed = m.handler(event);
        if (!passed) return;
        event = std::move(*passed);
    }
    Window* window = event.window();
    const bool isKey = event.type == EventType::KeyDown || event.type == EventType::KeyUp;
    if (!window && isKey) window = keyWindow();
    if (!window) return;
    auto keepAlive = strong(*window);
    if (event.type == EventType::LeftMouseDown || event.type == EventType::RightMouseDown) {
        // A click in one of our windows brings the application forward, and the window when it can be key.
        if (!active_) activateIgnoringOtherApps(true);
        if (window->canBecomeKeyWindow() && window->isVisible()) {
            orderFront(*window);
            makeKey(*window);
        }
    }
    window->sendEvent(event);
}

} // namespace ui
