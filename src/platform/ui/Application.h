// The application object, shaped like AppKit's: the delegate's life cycle, whether the app is active, the
// key window and the stacking order of the visible windows (front of the highest level first; a window
// ordered front goes before the others of its level), local event monitors that see every event before
// the windows do, appearance, beep and terminate. One per process, a shared instance of the context,
// built on the installed WindowServer port.
#pragma once

#include "platform/ui/Event.h"
#include "platform/ui/WindowServer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class Window;

class Application {
public:
    enum class TerminateReply { Now, Cancel };
    enum class Appearance { System, Light, Dark };
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual void applicationWillFinishLaunching() {}
        virtual void applicationDidFinishLaunching() {}
        virtual void applicationDidBecomeActive() {}
        virtual void applicationDidResignActive() {}
        virtual TerminateReply applicationShouldTerminate() { return TerminateReply::Now; }
        virtual void applicationWillTerminate() {}
        // The user opened the running application again; returns whether the platform should go on
        // with its own handling (none here).
        virtual bool applicationShouldHandleReopen(bool hasVisibleWindows) { return hasVisibleWindows; }
    };
    // Returns the event to pass on (possibly changed), or nothing to swallow it.
    using LocalMonitor = std::function<std::optional<Event>(const Event&)>;
    using MonitorId = std::uint64_t;

    // On the context's installed WindowServer.
    Application();
    explicit Application(WindowServer& server) : server_(server) {}
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    static Application& shared();
    WindowServer& windowServer() const { return server_; }

    Delegate* delegate() const { return delegate_; }
    void setDelegate(Delegate* delegate) { delegate_ = delegate; }
    // Runs the launch callbacks; the backend calls it once its event loop is up.
    void finishLaunching();
    bool isRunning() const { return running_; }
    // Asks the delegate, tells it, then ends the event loop.
    void terminate();
    bool isTerminated() const { return terminated_; }
    // The user launched the application again while it runs: the delegate is told.
    void reopen();

    bool isActive() const { return active_; }
    void activateIgnoringOtherApps(bool ignoring = true);
    // The backend reports activation changes made by the desktop (a click in another application).
    void setActive(bool active);

    // The key window; none while another application is active.
    Window* keyWindow() const;
    // Visible windows, front to back.
    std::vector<Window*> orderedWindows() const;
    // The frontmost visible titled window, which AppKit calls the main window; none while none shows.
    Window* mainWindow() const;
    // The frontmost visible window of ours under a screen point that takes the mouse, or none.
    Window* windowAt(Point screenPoint) const;

    MonitorId addLocalMonitorForEvents(EventMask mask, LocalMonitor handler);
    // Unknown or removed ids are ignored; safe from inside a monitor.
    void removeMonitor(MonitorId id);
    // Runs the local monitors, then hands the event to its window (key events to the key window).
    void sendEvent(Event event);

    Appearance appearance() const { return appearance_; }
    void setAppearance(Appearance appearance);
    void beep() { server_.beep(); }
    // Counted as AppKit counts them: the cursor shows again only when every hide had its unhide. An unhide
    // without a hide leaves the count at 0, so a later hide still hides.
    void hideCursor();
    void unhideCursor();
    int cursorHideCount() const { return cursorHides_; }

    // For Window.
    void orderFront(Window& window);
    void orderOut(Window& window);
    void makeKey(Window& window);

private:
    struct Monitor {
        MonitorId id;
        EventMask mask;
        LocalMonitor handler;
    };
    std::shared_ptr<Window> frontmostKeyCandidate(const Window* except) const;
    // Tells the old and the new key window, and the server, when the effective key window changed.
    void keyChanged(Window* before);
    void prune();

    WindowServer& server_;
    Delegate* delegate_ = nullptr;
    bool running_ = false;
    bool terminated_ = false;
    bool active_ = false;
    Appearance appearance_ = Appearance::System;
    std::vector<std::weak_ptr<Window>> order_;
    std::weak_ptr<Window> key_;
    std::vector<Monitor> monitors_;
    MonitorId nextMonitor_ = 1;
    int cursorHides_ = 0;
};

} // namespace ui
