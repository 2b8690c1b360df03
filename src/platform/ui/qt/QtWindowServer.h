// The window server on Qt: one native window per model window, stacked in the model's order (windows
// above the normal level stay on top, raised in level order), the screens and the pointer through the
// coordinate conversion, captures of the screens, the cursor (hidden over the whole desktop through XFixes),
// the beep, activation and the end of the event loop.
#pragma once

#include "platform/ui/WindowServer.h"
#include "platform/ui/qt/DesktopCoordinates.h"

#include <QMetaObject>
#include <QObject>
#include <memory>
#include <optional>
#include <vector>

struct _XDisplay;

namespace ui::qt {

class QtWindow;

class QtWindowServer : public WindowServer {
public:
    QtWindowServer();
    ~QtWindowServer() override;
    QtWindowServer(const QtWindowServer&) = delete;
    QtWindowServer& operator=(const QtWindowServer&) = delete;

    std::vector<Screen> screens() const override { return coordinates().screens(); }
    Point mouseLocation() const override;
    std::optional<Rect> focusedWindowFrame() const override;
    void windowDidOrder(Window& window) override;
    void windowDidChangeFrame(Window& window) override;
    void windowNeedsDisplay(Window& window) override;
    void keyWindowDidChange(Window* key) override;
    std::optional<Image> captureRect(Rect rect) const override;
    void setCursor(Cursor cursor) override;
    void setCursorHidden(bool hidden) override;
    void beep() override;
    void activate() override;
    void setLightAppearance(bool light) override;
    void terminate() override;

    // The native window showing `window`, once it has been ordered front.
    QtWindow* nativeWindow(const Window& window) const;
    // The conversion over the screens Qt lists at this moment.
    static DesktopCoordinates coordinates();
    // Asked of the desktop once.
    bool compositing() const;
    // Qt's connection to the X server; none on another platform.
    static _XDisplay* x11Display();
    // One of our windows left the screen; the seconds since the last did (large before any did).
    void windowDidHide();
    double secondsSinceHide() const;
    // Ordering is applied at the end of the run-loop turn, so a window shown and ordered out again in
    // one turn is never mapped (no flash, no focus taken from the user's program).
    void scheduleOrdering();

private:
    QtWindow& native(Window& window);
    // Native windows whose model went away are deleted once their own events are done.
    void prune();
    // Back to front, so each window ends above those the model orders behind it.
    void restack();
    void applyOrdering();
    // The shape our windows give the pointer: blank while it is hidden.
    Cursor shownCursor() const { return cursorHidden_ ? Cursor::Hidden : cursor_; }

    std::vector<std::unique_ptr<QtWindow>> windows_;
    mutable std::optional<bool> compositing_;
    QMetaObject::Connection stateChanged_;
    QMetaObject::Connection focusChanged_;
    Cursor cursor_ = Cursor::Arrow;
    bool cursorHidden_ = false;
    // Cancels a scheduled ordering when the server goes first.
    std::unique_ptr<QObject> orderingGuard_;
    bool orderingScheduled_ = false;
    std::optional<double> lastHide_;
};

} // namespace ui::qt
