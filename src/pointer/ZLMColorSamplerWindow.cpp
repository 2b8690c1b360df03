#include "pointer/ZLMColorSamplerWindow.h"

#include "platform/ui/Application.h"
#include "platform/ui/Event.h"
#include "platform/ui/Screen.h"
#include "pointer/ZLMColorSamplerView.h"

#include <cmath>

ZLMColorSamplerWindow::ZLMColorSamplerWindow(ui::Rect contentRect) : ui::Window(contentRect, Borderless) {
    pixelZoom_ = 5.0;
    setOpaque(false);
    setBackgroundColor(ui::Color{0, 0, 0, 0});
    setLevel(Level::PopUpMenu);
    setIgnoresMouseEvents(false);
    // Only the disc shows; the square's corners let the pointer through.
    setShape(ui::Path::oval({{0, 0}, contentRect.size}));
    view_ = std::make_shared<ZLMColorSamplerView>(frame());
    setContentView(view_);
}

ui::Rect ZLMColorSamplerWindow::captureRect(ui::Point p, double side, double mainHeight,
                                            double deepestHeight) {
    const double half = std::floor(side * 0.5);
    return {std::floor(p.x) - half,
            mainHeight - std::floor(p.y) - half - std::abs(deepestHeight - mainHeight), side, side};
}

void ZLMColorSamplerWindow::mouseMoved() {
    const ui::Point p = ui::Application::shared().windowServer().mouseLocation();
    if (followed_ == p) return;
    const std::vector<ui::Screen> screens = ui::Screen::screens();
    // No screen, so no main and no deepest one to measure the capture by.
    if (screens.empty()) return;
    // All our screens are of one depth; the first of them, the primary one, is the deepest.
    const ui::Screen& deepest = screens.front();
    const double c = frame().width() / pixelZoom_;
    const ui::Rect topDown = captureRect(p, c, ui::Screen::main().frame().height(), deepest.frame().height());
    // Top-down from the primary screen's top-left corner into the model's global points, y up.
    const double primaryTop = screens.front().frame().maxY();
    const ui::Rect global{topDown.x(), primaryTop - topDown.maxY(), c, c};
    std::optional<ui::Image> capture = snapshot_.image(global);
    if (!capture) return;
    image_ = capture;
    followed_ = p;
    const ui::Size size = frame().size;
    setFrameOrigin(
        {std::floor(p.x) - std::floor(size.width * 0.5), std::floor(p.y) - std::floor(size.height * 0.5)});
    view_->setImage(std::move(capture));
    view_->setNeedsDisplay();
}

void ZLMColorSamplerWindow::sendEvent(const ui::Event& event) {
    if (event.type == ui::EventType::MouseMoved && acceptsMouseMovedEvents_) mouseMoved();
    ui::Window::sendEvent(event);
}
