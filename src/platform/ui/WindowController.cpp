#include "platform/ui/WindowController.h"

namespace ui {

WindowController::~WindowController() {
    if (window_) window_->setWindowController(nullptr);
}

const std::shared_ptr<Window>& WindowController::window() {
    if (!window_) {
        loadWindow();
        if (!window_) WindowController::loadWindow();
        windowDidLoad();
    }
    return window_;
}

void WindowController::setWindow(std::shared_ptr<Window> window) {
    if (window_) window_->setWindowController(nullptr);
    window_ = std::move(window);
    if (window_) window_->setWindowController(this);
}

void WindowController::loadWindow() {
    setWindow(std::make_shared<Window>(Rect{0, 0, 480, 360}, Window::Titled | Window::Closable));
}

void WindowController::showWindow() {
    window()->makeKeyAndOrderFront();
}

void WindowController::close() {
    if (window_) window_->close();
}

} // namespace ui
