/*
 * Keeps a borderless floating window sized to its translation content. The constructor makes the
 * content view that the other methods rely on; each new source or non-empty result goes to that
 * view first and then through updateFrame, which reads the resulting height.
 */
#include "translate/SVTranslateWindow.h"

#include "shell/SVFloatingWindow.h"

#include <algorithm>

SVTranslateWindow::SVTranslateWindow() : ui::Window({0, 0, kWidth, kMinHeight}, Borderless) {
    SVFloatingWindow::configure(*this);
    popContentView_ = SVTranslateContentView::create({0, 0, kWidth, kMinHeight});
    setContentView(popContentView_);
    closeBtn();
}

SVButton& SVTranslateWindow::closeBtn() {
    if (closeBtn_) return *closeBtn_;
    closeBtn_ = SVFloatingWindow::addCloseButton(*popContentView_, "close_white_icon", kCloseSize,
                                                 [this] { closeBtnClicked(); });
    return *closeBtn_;
}

void SVTranslateWindow::showInWindow() {
    isShow_ = true;
    popContentView_->showStoredLanguage();
    makeKeyAndOrderFront();
    orderFront();
}

void SVTranslateWindow::setFanText(const std::string& text) {
    fanText_ = text;
    popContentView_->setFanText(text);
    updateFrame();
    closeBtn().layer().setBackgroundColor(ui::Color{0, 0, 0, 0});
}

void SVTranslateWindow::setYiText(const std::string& text) {
    yiText_ = text;
    // yiText_ has taken the empty result already, so yiText() can differ from what the pane still
    // shows.
    if (text.empty()) return;
    popContentView_->setYiText(text);
    updateFrame();
}

void SVTranslateWindow::dismissWindow() {
    isShow_ = false;
    orderOut();
}

// The screen is read anew each time: the user may have moved to another one since the last text.
void SVTranslateWindow::updateFrame() {
    const ui::Screen screen = ui::Screen::main();
    // On a screen whose right edge is at 1440 the left edge is 1440 - 320 - 20 = 1100; a content
    // height of 60 is raised to 100.
    setFrame({screen.frame().maxX() - kWidth - kRightInset, SVFloatingWindow::bottomEdge(screen), kWidth,
              std::max(popContentView_->viewHeight(), kMinHeight)},
             true);
}
