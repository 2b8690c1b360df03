// The spotlight and the light spot: one overlay window over the main screen that follows the pointer
// through the global and the local event monitors.
#include "General/QZKit/QZEventMonitor.h"
#include "platform/input/InputEvent.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ShapeLayer.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "pointer/SVLaserPenManager.h"
#include "pointer/ZLMColorSampler.h"

namespace {

constexpr int kOverlayLevel = 125;
// The lens always enlarges 1.5 times; the stored zoom setting is only shown by the settings page.
constexpr double kLensZoom = 1.5;
// Left-mouse-down and mouse-moved: a click moves the effect as well as a motion.
constexpr platform::EventMask kFollowedEvents = platform::eventMaskFor(platform::EventType::LeftMouseDown) |
                                                platform::eventMaskFor(platform::EventType::MouseMoved);

ui::Application& app() {
    return ui::Application::shared();
}

void takeOverThePointer() {
    app().activateIgnoringOtherApps(true);
    app().hideCursor();
}

} // namespace

std::shared_ptr<ui::Window> SVLaserPenManager::createFullWindow() const {
    auto window = std::make_shared<ui::Window>(ui::Screen::main().frame(), 0);
    window->setLevel(kOverlayLevel);
    window->setOpaque(false);
    window->setBackgroundColor(ui::Color{0, 0, 0, 0});
    window->setPaintsBackdrop(true);
    return window;
}

ui::Point SVLaserPenManager::pointerPosition() {
    const ui::Point global = app().windowServer().mouseLocation();
    return {global.x - ui::Screen::main().frame().origin.x, global.y};
}

void SVLaserPenManager::followPointer() {
    // The monitors live no longer than the manager, which removes them before it goes.
    auto follow = [this](const platform::InputEvent&) { mouseMove(); };
    globalEvent_ = QZEventMonitor::globalMonitorWithEvent(kFollowedEvents, follow);
    globalEvent_->start();
    localEvent_ = QZEventMonitor::localMonitorWithEvent(kFollowedEvents, follow);
    localEvent_->start();
}

void SVLaserPenManager::removeMonitors() {
    globalEvent_.reset();
    localEvent_.reset();
}

void SVLaserPenManager::highlighted() {
    fullWindow_ = createFullWindow();
    ui::View& content = *fullWindow_->contentView();
    content.setWantsLayer(true);
    content.layer().setBackgroundColor(ui::Color{0, 0, 0, highlightedMaskAlpha_});
    followPointer();
    fullWindow_->makeKeyAndOrderFront();
    mouseMove();
    takeOverThePointer();
}

void SVLaserPenManager::showDigitalLightSpot() {
    if (digitalLightSpotView_) {
        digitalLightSpotView_->removeFromSuperview();
        digitalLightSpotView_.reset();
    }
    fullWindow_ = createFullWindow();
    digitalLightSpotView_ = std::make_shared<ui::View>();
    digitalLightSpotView_->setWantsLayer(true);
    ui::Layer& dot = digitalLightSpotView_->layer();
    dot.setMasksToBounds(true);
    dot.setCornerRadius(digitalLightSpotCircleW_ / 2);
    dot.setBackgroundColor(digitalLightSpotColor_);
    fullWindow_->contentView()->addSubview(digitalLightSpotView_);
    fullWindow_->makeKeyAndOrderFront();
    followPointer();
    fullWindow_->makeKeyAndOrderFront();
    mouseMove();
    takeOverThePointer();
}

void SVLaserPenManager::hideHighlighted() {
    if (fullWindow_) fullWindow_->orderOut();
    removeMonitors();
    app().unhideCursor();
}

void SVLaserPenManager::hideDigitalLightSpot() {
    if (fullWindow_) fullWindow_->orderOut();
    if (digitalLightSpotView_) {
        digitalLightSpotView_->removeFromSuperview();
        digitalLightSpotView_.reset();
    }
    removeMonitors();
    app().unhideCursor();
}

void SVLaserPenManager::mouseMove() {
    const ui::Point p = pointerPosition();
    if (laserPenStatus_ == kSpotlight && fullWindow_) {
        const double w = highlightedCircleW_;
        const ui::Rect hole{{p.x - w / 2, p.y - w / 2}, {w, w}};
        ui::View& content = *fullWindow_->contentView();
        // The rectangle with the circle cut out of it; even-odd leaves the same hole as a reversed circle
        // under non-zero winding, inside the layer where it matters.
        const ui::Path outline = ui::Path::rect(content.frame()).addOval(hole);
        moveFigure(hole, [&] {
            auto mask = std::make_shared<ui::ShapeLayer>();
            mask->setPath(outline);
            mask->setFillRule(ui::FillRule::EvenOdd);
            content.layer().setMask(std::move(mask));
            // The hole is cut out of the window too, so a click there reaches the program below.
            fullWindow_->setShape(outline, ui::FillRule::EvenOdd);
        });
    } else if (laserPenStatus_ == kLightSpot && digitalLightSpotView_ && fullWindow_) {
        const double w = digitalLightSpotCircleW_;
        const ui::Rect dot{{p.x - w / 2, p.y - w / 2}, {w, w}};
        moveFigure(dot, [&] {
            digitalLightSpotView_->setFrame(dot);
            fullWindow_->setShape(ui::Path::oval(dot));
        });
    }
}

void SVLaserPenManager::moveFigure(ui::Rect figure, const std::function<void()>& changes) {
    // Nothing else on the overlay changes as the figure moves: only its old and new place are drawn again.
    fullWindow_->changeWithin(shownFigure_.unionWith(figure), changes);
    shownFigure_ = figure;
}

void SVLaserPenManager::zoomIn() {
    ZLMColorSampler::zoomIn(kLensZoom, zoomInCircleW_);
}

void SVLaserPenManager::dismissZoom() {
    ZLMColorSampler::dismiss();
}
