// The permission window on the Qt backend under a private Xvfb, Accessibility granted and the other two
// missing: the tick, the teal "添加" buttons and the highlighted first row are painted; grabbed in
// Simplified Chinese and in English for a person to look at; every language's texts fit.
#include "core/SVLanguageManager.h"
#include "platform/input/FakeEventMonitorPort.h"
#include "platform/permission/FakePermissionProbe.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/qt/QtFixture.h"
#include "platform/ui/qt/QtWindow.h"
#include "shell/SVAuthorityManagementWindowController.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"
#include "support/qt/TestOutput.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace ui::qt::testing {
namespace {

// Each channel may be off by 12. The two row greys stay apart under this: 210 accepts 198 to 222
// and 240 accepts 228 to 252, so no pixel passes for both.
bool near(QColor c, int r, int g, int b) {
    return std::abs(c.red() - r) <= 12 && std::abs(c.green() - g) <= 12 && std::abs(c.blue() - b) <= 12;
}

// The parameter is an index into uiLanguages(). The fit test walks through the languages itself,
// so its fixture takes none.
class PermissionWindowQt : public QtTest, public ::testing::WithParamInterface<int> {};
class PermissionWindowQtFit : public QtTest {};

TEST_P(PermissionWindowQt, PaintsTheRowsAndTheirButtons) {
    // The context owns the probe; the reference is kept to set its answers. Both services are in
    // place before checkPermission, so the window's first state comes from the fakes.
    auto& probe =
        context.setService<platform::PermissionProbe>(std::make_unique<platform::FakePermissionProbe>());
    probe.accessibility = true;
    context.setService<platform::EventMonitorPort>(std::make_unique<platform::FakeEventMonitorPort>());
    SVLanguageManager::sharedInstance().setUiLanguageIndex(GetParam());
    auto& controller = SVAuthorityManagementWindowController::sharedInstance();
    controller.checkPermission(true);
    QtWindow* native = windows->nativeWindow(*controller.window());
    ASSERT_NE(native, nullptr);
    // Waits for exposure as well as visibility, since the picture is taken from the screen and not
    // from the widget.
    ASSERT_TRUE(pumpUntil([&] { return native->isVisible() && native->windowHandle()->isExposed(); }));

    const int height = native->height();
    // View coordinates grow upwards from the window's bottom, while the grabbed image counts down
    // from the top. With a height of 400, a view whose top edge is at 300 and a dy of 3, the image
    // row is 400 - 300 + 3 = 103.
    auto fromTop = [&](const ui::View& view, double dx, double dy) {
        const Rect r = view.convertRectTo(view.bounds(), nullptr);
        return QPoint(int(r.x() + dx), int(height - r.maxY() + dy));
    };
    // Close to the button's corner, so that the background is sampled and not a stroke of the
    // title.
    const QPoint addMissing = fromTop(*controller.inputMonitoringBtn(), 3, 3);
    const QPoint firstRow = fromTop(*controller.btnBgViewArr()[0], 200, 6);
    const QPoint otherRow = fromTop(*controller.btnBgViewArr()[2], 200, 6);
    QImage shot;
    // Painting can lag behind exposure, so each try grabs afresh until the button is teal. The
    // last grab is kept and serves the row checks and the saved picture.
    ASSERT_TRUE(pumpUntil([&] {
        shot = QGuiApplication::primaryScreen()
                   ->grabWindow(0, native->x(), native->y(), native->width(), height)
                   .toImage();
        return near(shot.pixelColor(addMissing), 0, 175, 204);
    })) << shot.pixelColor(addMissing).name().toStdString();
    EXPECT_TRUE(near(shot.pixelColor(firstRow), 210, 210, 210))
        << shot.pixelColor(firstRow).name().toStdString();
    EXPECT_TRUE(near(shot.pixelColor(otherRow), 240, 240, 240))
        << shot.pixelColor(otherRow).name().toStdString();

    // The language folder in the name keeps the runs from overwriting each other's picture, which
    // is saved even when a row colour is wrong.
    const std::string name =
        "permission-window-" + std::string(SVLanguageManager::uiLanguages()[GetParam()].folder);
    EXPECT_TRUE(saveToTestOutput(shot, name + ".png"));
}

// The tip, the row texts and the buttons' titles fit their fixed widths in every language, measured with
// Qt's font engine.
TEST_F(PermissionWindowQtFit, EveryTextFitsInEveryLanguage) {
    context.setService<platform::PermissionProbe>(std::make_unique<platform::FakePermissionProbe>());
    auto& controller = SVAuthorityManagementWindowController::sharedInstance();
    controller.checkPermission(true);
    const auto& measurer = context.service<ui::TextMeasurer>();
    // Compares with the text area inside the label, not its full bounds. EXPECT lets one run
    // report every text that is too long.
    auto fits = [&](const ui::TextField& label) {
        const double needed = measurer.measure(label.stringValue(), label.font(), 0, 0).width;
        EXPECT_LE(needed, label.textRect(label.bounds()).width()) << label.stringValue();
    };
    for (std::size_t index = 0; index < SVLanguageManager::uiLanguages().size(); ++index) {
        SCOPED_TRACE(SVLanguageManager::uiLanguages()[index].folder);
        SVLanguageManager::sharedInstance().setUiLanguageIndex(index);
        // The window is built once, before the loop, so it has to be told to take up the new
        // language's titles before they are measured.
        context.notificationCenter().post("kUpdateTitleNotification");
        fits(*controller.tipLabel());
        for (const auto& row : controller.permissionsView()->subviews()) {
            // Relies on the order in which a row adds its subviews: 1 and 2 must be text fields,
            // as the cast is unchecked.
            fits(static_cast<const ui::TextField&>(*row->subviews()[1]));
            fits(static_cast<const ui::TextField&>(*row->subviews()[2]));
        }
        // Four points of the button's width are held back, so a title on a button 60 wide may
        // measure at most 56.
        const SVButton& add = *controller.inputMonitoringBtn();
        EXPECT_LE(measurer.measure(add.title(), add.font(), 0, 0).width, add.bounds().width() - 4)
            << add.title();
    }
}

// Simplified Chinese and English.
INSTANTIATE_TEST_SUITE_P(Languages, PermissionWindowQt, ::testing::Values(0, 2));

} // namespace
} // namespace ui::qt::testing
