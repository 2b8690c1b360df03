// The voice popup on the Qt backend under a private Xvfb: it floats over another window without taking
// the keyboard from a native text field, paints its white and teal panels and an icon frame, and while
// ordered out its endless icon loop schedules no repaint.
#include "platform/ui/Application.h"
#include "platform/ui/qt/QtFixture.h"
#include "platform/ui/qt/QtWindow.h"
#include "platform/ui/qt/SyntheticKeys.h"
#include "platform/ui/qt/X11Desktop.h"
#include "shell/SVPopupWindow.h"
#include "shell/SVPopupWindowTool.h"
#include "support/qt/TestOutput.h"
#include "voice/SVAudioMonitorService.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>

namespace ui::qt::testing {
namespace {

bool near(QColor c, int r, int g, int b) {
    return std::abs(c.red() - r) <= 12 && std::abs(c.green() - g) <= 12 && std::abs(c.blue() - b) <= 12;
}

class PopupQt : public QtTest {};

TEST_F(PopupQt, FloatsOverAnotherWindowKeepingItsFocusPaintsItsPanelsAndRestsWhileHidden) {
    // Another program's window with a text field the user dictates into.
    QLineEdit edit;
    edit.setGeometry(200, 200, 300, 40);
    edit.show();
    edit.activateWindow();
    edit.setFocus();
    ASSERT_TRUE(pumpUntil(
        [&] { return edit.windowHandle() && edit.windowHandle()->isExposed() && edit.hasFocus(); }));

    SVAudioMonitorService::sharedInstance().setHadStart(true);
    SVPopupWindowTool& tool = SVPopupWindowTool::sharedInstance();
    tool.showSpeechView("你好，今天我们来试一试语音输入", 37);
    tool.showYiText("Hello, let us try voice input today");
    SVPopupWindow& popup = tool.popupWindow();
    QtWindow* native = windows->nativeWindow(popup);
    ASSERT_NE(native, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return native->isVisible() && native->windowHandle()->isExposed(); }));
    EXPECT_TRUE(native->windowFlags() & Qt::WindowDoesNotAcceptFocus);
    EXPECT_TRUE(edit.hasFocus());
    // On every desktop, so the popup shows on whichever the user works on.
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_TRUE(x11);
    EXPECT_EQ(X11Desktop::desktopOf(x11->display(), native->winId()), 0xFFFFFFFFu);

    // Typing still lands in the text field.
    ASSERT_TRUE(typeChord(*loop, 0, 0)); // A
    ASSERT_TRUE(pumpUntil([&] { return edit.text() == "a"; })) << edit.text().toStdString();

    const int height = native->height();
    QImage shot;
    auto grab = [&] {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, native->x(), native->y(), native->width(), height)
            .toImage();
    };
    const SVPopContentView& content = popup.popContentView();
    const Rect fan = content.fanWordView().frame();
    const Rect yi = content.yiWordView().frame();
    // Points from the window's top: inside each panel clear of its text, and the icon's middle.
    const QPoint white(int(fan.x() + 4), int(height - fan.maxY() + 4));
    const QPoint tealPanel(int(yi.x() + 4), int(height - yi.minY() - 45));
    const QPoint icon(160, height - 40);
    ASSERT_TRUE(pumpUntil([&] {
        shot = grab();
        return near(shot.pixelColor(white), 255, 255, 255) && near(shot.pixelColor(tealPanel), 0, 175, 204);
    })) << shot.pixelColor(white).name().toStdString()
        << " " << shot.pixelColor(tealPanel).name().toStdString();
    EXPECT_TRUE(near(shot.pixelColor(icon), 0, 175, 204)) << shot.pixelColor(icon).name().toStdString();
    EXPECT_TRUE(native->animationFrameScheduled());

    EXPECT_TRUE(saveToTestOutput(shot, "voice-popup.png"));

    tool.dismissSpeechView();
    ASSERT_TRUE(pumpUntil([&] { return !native->isVisible(); }));
    EXPECT_TRUE(NSAnimateImageView::isAnimating() ||
                !content.typeImageView().layer().animationKeys().empty());
    EXPECT_FALSE(native->animationFrameScheduled());
}

} // namespace
} // namespace ui::qt::testing
