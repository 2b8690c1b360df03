// Port to the desktop's window system, implemented by the Qt backend and the headless one. The model decides
// order, key window and layout; the server mirrors windows on the screen, lists the screens and carries
// the few requests that only the desktop can fulfil.
#pragma once

#include "platform/ui/Cursor.h"
#include "platform/ui/Image.h"
#include "platform/ui/Point.h"
#include "platform/ui/Screen.h"

#include <optional>
#include <vector>

namespace ui {

class Window;

class WindowServer {
public:
    virtual ~WindowServer() = default;

    virtual std::vector<Screen> screens() const = 0;
    virtual Point mouseLocation() const = 0;
    // The frame of the window that has the keyboard focus on the desktop, whichever program owns it; none
    // when the desktop does not say.
    virtual std::optional<Rect> focusedWindowFrame() const { return std::nullopt; }

    // What the screens show in a rectangle of global points at this moment, our visible windows included,
    // in the backing pixels of the densest screen it touches; parts beyond every screen are transparent.
    // None when the desktop gives no picture.
    virtual std::optional<Image> captureRect(Rect rect) const {
        (void)rect;
        return std::nullopt;
    }

    // The window became visible, moved in the stacking order or was ordered out (`isVisible` tells).
    virtual void windowDidOrder(Window& window) = 0;
    virtual void windowDidChangeFrame(Window& window) = 0;
    // The window's model changed in a way that shows; the server repaints it when it can.
    virtual void windowNeedsDisplay(Window& window) = 0;
    // The key window changed (nullptr: none of ours).
    virtual void keyWindowDidChange(Window* key) = 0;

    virtual void setCursor(Cursor cursor) = 0;
    // Hides or shows the pointer over the whole desktop, whatever its shape; a backend that cannot, ignores
    // it.
    virtual void setCursorHidden(bool hidden) { (void)hidden; }
    virtual void beep() = 0;
    // Asks the desktop to bring the application to the front.
    virtual void activate() = 0;
    // Native widgets take the light look whatever the desktop's theme (true) or follow it again (false).
    virtual void setLightAppearance(bool light) { (void)light; }
    // Ends the event loop once the application has finished terminating.
    virtual void terminate() = 0;
};

} // namespace ui
