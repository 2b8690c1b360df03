// Owns a window, created on first use: loadWindow makes it, then windowDidLoad runs once; showWindow
// brings it to the front as the key window.
#pragma once

#include "platform/ui/Window.h"

#include <memory>

namespace ui {

class WindowController {
public:
    WindowController() = default;
    explicit WindowController(std::shared_ptr<Window> window) { setWindow(std::move(window)); }
    virtual ~WindowController();
    WindowController(const WindowController&) = delete;
    WindowController& operator=(const WindowController&) = delete;

    const std::shared_ptr<Window>& window();
    void setWindow(std::shared_ptr<Window> window);
    bool isWindowLoaded() const { return window_ != nullptr; }
    virtual void showWindow();
    void close();

protected:
    // Subclasses without a window of their own get a titled 480 x 360 one.
    virtual void loadWindow();
    virtual void windowDidLoad() {}

private:
    std::shared_ptr<Window> window_;
};

} // namespace ui
