// The pen: a canvas on the overlay window, its strokes begun and ended by the device's show and dismiss,
// closed by Esc while it shows.
#include "platform/input/ShortcutBinder.h"
#include "platform/ui/Window.h"
#include "pointer/SVDrawView.h"
#include "pointer/SVLaserPenManager.h"

namespace {

constexpr const char* kEscKey = "EscShortcutKey";
// Nearly clear, so the canvas still takes the pointer where nothing is drawn.
constexpr ui::Color kCanvasBackground{1, 1, 1, 0.001};

} // namespace

void SVLaserPenManager::startDraw() {
    if (fullWindow_ && fullWindow_->isVisible()) return;
    endDraw();
    fullWindow_ = createFullWindow();
    // The canvas keeps the colour and width it was made with, whatever the settings page sets meanwhile.
    drawView_ = std::make_shared<SVDrawView>();
    drawView_->setLineWidth(drawWidth_);
    drawView_->setDrawColor(drawColor_);
    fullWindow_->setContentView(drawView_);
    drawView_->setWantsLayer(true);
    drawView_->layer().setBackgroundColor(kCanvasBackground);
    fullWindow_->makeKeyAndOrderFront();
    platform::ShortcutBinder::sharedBinder().bindShortcutWithDefaultsKey(
        kEscKey, [] { SVLaserPenManager::sharedInstance().endDraw(); });
}

void SVLaserPenManager::endDraw() {
    if (fullWindow_) fullWindow_->orderOut();
    platform::ShortcutBinder::sharedBinder().breakBindingWithDefaultsKey(kEscKey);
}

void SVLaserPenManager::beginStroke() {
    if (drawView_) drawView_->mouseDown();
}

void SVLaserPenManager::endStroke() {
    if (drawView_) drawView_->mouseUp();
}
