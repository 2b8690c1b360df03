// The window server of tests: configurable screens (one 1440 x 900 screen with a 25-point menu bar by
// default), the pointer where the driver last put it, and a record of what the model asked of the desktop
// (orders, displays, key changes, cursor, beeps, activation, termination). Captures show the test's
// desktop picture with our visible windows painted over it, as an X server without a compositor does.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/WindowServer.h"

#include <optional>
#include <vector>

namespace ui::headless {

class HeadlessWindowServer : public WindowServer {
public:
    HeadlessWindowServer();

    void setScreens(std::vector<Screen> screens) { screens_ = std::move(screens); }
    void setMouseLocation(Point p) { mouse_ = p; }
    // Stands for another program's focused window, the one the user dictates into.
    void setFocusedWindowFrame(std::optional<Rect> frame) { focused_ = frame; }

    std::vector<Screen> screens() const override { return screens_; }
    Point mouseLocation() const override { return mouse_; }
    std::optional<Rect> focusedWindowFrame() const override { return focused_; }
    // What lies under our windows, stretched over the rectangle spanning every screen; none gives a
    // transparent desktop.
    void setDesktopPicture(std::optional<Image> picture) { desktop_ = std::move(picture); }
    std::optional<Image> captureRect(Rect rect) const override;
    // Every rectangle captured, oldest first.
    const std::vector<Rect>& captures() const { return captures_; }
    void windowDidOrder(Window&) override { ++orders_; }
    void windowDidChangeFrame(Window&) override { ++frameChanges_; }
    void windowNeedsDisplay(Window&) override { ++displays_; }
    void keyWindowDidChange(Window* key) override { reportedKey_ = key; }
    void setCursor(Cursor cursor) override { cursor_ = cursor; }
    void setCursorHidden(bool hidden) override { cursorHidden_ = hidden; }
    void beep() override { ++beeps_; }
    void activate() override { ++activations_; }
    void terminate() override { terminated_ = true; }

    int orders() const { return orders_; }
    int frameChanges() const { return frameChanges_; }
    int displays() const { return displays_; }
    Window* reportedKeyWindow() const { return reportedKey_; }
    Cursor cursor() const { return cursor_; }
    bool isCursorHidden() const { return cursorHidden_; }
    int beeps() const { return beeps_; }
    int activations() const { return activations_; }
    bool terminated() const { return terminated_; }

private:
    std::vector<Screen> screens_;
    Point mouse_;
    std::optional<Rect> focused_;
    std::optional<Image> desktop_;
    mutable std::vector<Rect> captures_;
    int orders_ = 0;
    int frameChanges_ = 0;
    int displays_ = 0;
    Window* reportedKey_ = nullptr;
    Cursor cursor_ = Cursor::Arrow;
    bool cursorHidden_ = false;
    int beeps_ = 0;
    int activations_ = 0;
    bool terminated_ = false;
};

} // namespace ui::headless
