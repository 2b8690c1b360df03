#include "translate/SVTranslateWindow.h"

#include "shell/SVFloatingWindow.h"

SVTranslateWindow::SVTranslateWindow() : ui::Window({0, 0, kWidth, kHeight}, Borderless) {
    SVFloatingWindow::configure(*this);
}

void SVTranslateWindow::showInWindow() {
    const ui::Screen screen = ui::Screen::main();
    setFrame({screen.frame().maxX() - kWidth - 20, SVFloatingWindow::bottomEdge(screen), kWidth, kHeight});
    orderFront();
}
