/*
 * Puts a dark palette on the application, asks the model for the light appearance and expects
 * light backgrounds with dark text in the palette that Qt widgets inherit.
 */
#include "QtFixture.h"
#include "platform/ui/Application.h"

#include <QPalette>
#include <QStyle>

namespace {

using ui::qt::testing::QtTest;

TEST_F(QtTest, TheLightAppearanceGivesHostedWidgetsALightPaletteWhateverTheDesktopTheme) {
    // The suite shares one QApplication, so style and palette are saved here and put back at the
    // end. The checks are EXPECTs, which let a failing test still reach that restore.
    const QString style = QApplication::style()->name();
    const QPalette before = QApplication::palette();
    // A dark desktop theme, as the platform theme would hand it over.
    QPalette dark;
    for (const auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        dark.setColor(role, QColor(30, 30, 30));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, QColor(230, 230, 230));
    QApplication::setPalette(dark);

    ui::Application::shared().setAppearance(ui::Application::Appearance::Light);

    const QPalette now = QApplication::palette();
    EXPECT_GT(now.color(QPalette::Window).lightness(), 200);
    EXPECT_GT(now.color(QPalette::Base).lightness(), 200);
    EXPECT_LT(now.color(QPalette::Text).lightness(), 80);
    QApplication::setStyle(style);
    QApplication::setPalette(before);
}

} // namespace
