/*
 * Puts the shortcut command editor over a white page in a real window and checks the result as
 * pixels grabbed from the screen. The test fills a command, hands it to the editor, pins the
 * editor to the window's edges and shows the window. It then waits for exposure and for the
 * expected button colour before it reads other pixels from that same grab and saves it.
 */
#include "platform/input/x11/X11KeyChordNames.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "platform/ui/qt/QtFixture.h"
#include "platform/ui/qt/QtWindow.h"
#include "support/qt/TestOutput.h"
#include "voice/AddCommandView.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace ui::qt::testing {
namespace {

// The bounds are inclusive per channel: for an expected red of 12, values from 0 to 24 pass.
bool near(QColor c, int r, int g, int b) {
    return std::abs(c.red() - r) <= 12 && std::abs(c.green() - g) <= 12 && std::abs(c.blue() - b) <= 12;
}

class CommandEditorPicture : public QtTest {};

// The editor of a shortcut command over a page, for a person to look at; the window fills Xvfb's screen.
TEST_F(CommandEditorPicture, ShowsTheWhitePanelOverTheDimmedPageWithTheTealButtons) {
    context.setService<platform::KeyChordNames>(std::make_unique<platform::X11KeyChordNames>());
    auto w = std::make_shared<Window>(Rect{0, 0, 640, 460}, Window::Titled);
    w->contentView()->layer().setBackgroundColor(Color::white());
    auto command = std::make_shared<SVVoiceCommandItem>();
    command->setCustomCmd("截图");
    command->setTypeIndex(SVVoiceCommandItem::Shortcuts);
    // The stored modifier is the ⌥ sign, yet the field must read "Alt+S", so the key chord names
    // service is set before the editor exists.
    command->setCustomName(R"({"keyCode":1,"modifierFlagsString":"⌥","modifierFlags":524288})");
    auto editor = AddCommandView::create();
    editor->setModel(command);
    w->contentView()->addSubview(editor);
    editor->make([&](ConstraintMaker& m) { m.edges().equalTo(*w->contentView()); });
    w->makeKeyAndOrderFront();
    Application::shared().activateIgnoringOtherApps(true);
    QtWindow* native = windows->nativeWindow(*w);
    ASSERT_NE(native, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return native->isVisible() && native->windowHandle()->isExposed(); }));
    EXPECT_EQ(editor->shortcutsView()->displayText(), "Alt+S");

    QImage shot;
    // From the window's top-left: the create button's left part, inside the panel, and the dimmed page.
    ASSERT_TRUE(pumpUntil([&] {
        // Exposure does not prove that the content is painted, so each round takes a new grab
        // until the button's colour appears.
        shot = QGuiApplication::primaryScreen()
                   ->grabWindow(0, native->x(), native->y(), native->width(), native->height())
                   .toImage();
        return near(shot.pixelColor(275, 355), 12, 165, 192);
    })) << shot.pixelColor(275, 355).name().toStdString();
    EXPECT_TRUE(near(shot.pixelColor(100, 40), 255, 255, 255))
        << shot.pixelColor(100, 40).name().toStdString();
    // 153 is 60% of white's 255, the darkened page at the right edge.
    EXPECT_TRUE(near(shot.pixelColor(636, 230), 153, 153, 153))
        << shot.pixelColor(636, 230).name().toStdString();

    EXPECT_TRUE(saveToTestOutput(shot, "command-editor.png"));
}

} // namespace
} // namespace ui::qt::testing
