// The translation window on the Qt backend under a private Xvfb: a picture of a selected-text translation
// with its teal header, language pop-up and the two white panes, for a person to look at.
#include "platform/ui/qt/QtFixture.h"
#include "platform/ui/qt/QtWindow.h"
#include "shell/SVPopupWindowTool.h"
#include "support/qt/TestOutput.h"
#include "translate/SVTranslateWindow.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace ui::qt::testing {
namespace {

bool near(QColor c, int r, int g, int b) {
    return std::abs(c.red() - r) <= 12 && std::abs(c.green() - g) <= 12 && std::abs(c.blue() - b) <= 12;
}

class TranslateWindowQt : public QtTest {};

TEST_F(TranslateWindowQt, PaintsTheTealHeaderAboveTheSourceAndTheResult) {
    SVPopupWindowTool& tool = SVPopupWindowTool::sharedInstance();
    tool.showTranslateWindowFanText("今天天气很好，我们去公园散步吧。",
                                    "The weather is fine today, let us take a walk in the park.");
    SVTranslateWindow& window = tool.translateWindow();
    QtWindow* native = windows->nativeWindow(window);
    ASSERT_NE(native, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return native->isVisible() && native->windowHandle()->isExposed(); }));
    EXPECT_TRUE(native->windowFlags() & Qt::WindowDoesNotAcceptFocus);

    QImage shot;
    const QPoint header(20, 20);
    const QPoint pane(20, 50);
    ASSERT_TRUE(pumpUntil([&] {
        shot = QGuiApplication::primaryScreen()
                   ->grabWindow(0, native->x(), native->y(), native->width(), native->height())
                   .toImage();
        return near(shot.pixelColor(header), 0, 175, 204) && near(shot.pixelColor(pane), 255, 255, 255);
    })) << shot.pixelColor(header).name().toStdString()
        << " " << shot.pixelColor(pane).name().toStdString();

    EXPECT_TRUE(saveToTestOutput(shot, "translate-window.png"));
}

} // namespace
} // namespace ui::qt::testing
