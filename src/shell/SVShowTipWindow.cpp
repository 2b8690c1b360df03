#include "shell/SVShowTipWindow.h"

#include "platform/foundation/Context.h"
#include "platform/ui/Image.h"
#include "shell/AppDelegate.h"
#include "shell/SVFloatingWindow.h"

SVShowTipWindow::SVShowTipWindow() : ui::Window(tipFrame(), Borderless) {
    SVFloatingWindow::configure(*this);
    tipContentView_ = std::make_shared<SVShowTipContentView>();
    setContentView(tipContentView_);
}

SVShowTipWindow::~SVShowTipWindow() {
    invalidateTipTimer();
}

ui::Rect SVShowTipWindow::tipFrame() {
    const ui::Rect screen = ui::Screen::main().frame();
    using Content = SVShowTipContentView;
    return {screen.minX() + (screen.width() - Content::kWidth) / 2,
            SVFloatingWindow::bottomEdge(ui::Screen::main()), Content::kWidth, Content::kHeight};
}

void SVShowTipWindow::showTipMessage(const std::string& text, const std::string& imageName) {
    // A tip over the user's own work in the main window takes the main window's place.
    const std::shared_ptr<ui::Window>& mainWindow = AppDelegate::sharedInstance().window();
    if (mainWindow && mainWindow->isKeyWindow()) mainWindow->orderOut();

    setFrame(tipFrame(), true);
    const ui::Image image = ui::Image::named(imageName);
    tipContentView_->statusImageView().setImage(image.isEmpty() ? std::nullopt : std::optional(image));
    tipContentView_->tipTextField().setStringValue(text);
    orderFront();
    startTipTimer();
}

void SVShowTipWindow::dismissTipWindow() {
    invalidateTipTimer();
    orderOut();
    tipContentView_->tipTextField().setStringValue("");
}

void SVShowTipWindow::startTipTimer() {
    invalidateTipTimer();
    tipTimer_ = platform::Context::current().runLoop().after(kShowSeconds, [this] {
        tipTimer_.reset();
        dismissTipWindow();
    });
}

void SVShowTipWindow::invalidateTipTimer() {
    if (!tipTimer_) return;
    platform::Context::current().runLoop().cancel(*tipTimer_);
    tipTimer_.reset();
}
