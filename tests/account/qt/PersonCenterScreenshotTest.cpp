#include "account/SVPersonCenterView.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "platform/ui/qt/QtFixture.h"
#include "platform/ui/qt/QtWindow.h"
#include "shell/widgets/SVKitColors.h"
#include "support/qt/TestOutput.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

namespace ui::qt::testing {
namespace {

// Inside the 640 x 480 test screen.
constexpr Size kWindow{600, 440};

// The teal of a selection, also where a one-point border is blended with the dark ground beside it.
bool tealish(QColor c) {
    return c.red() < 40 && c.green() > 80 && c.blue() > c.green();
}

class PersonCenterScreenshot : public QtTest {};

// The person centre on a dark window, showing the recharge panel with the third pack chosen.
TEST_F(PersonCenterScreenshot, TheRechargePanelShowsTheThirdPackMarkedTeal) {
    auto w = std::make_shared<Window>(Rect{20, 20, kWindow.width, kWindow.height}, Window::Titled);
    w->contentView()->setWantsLayer(true);
    w->contentView()->layer().setBackgroundColor(svkit::rgb(24, 24, 26));
    auto centre = SVPersonCenterView::create();
    centre->setFrame({0, 0, kWindow.width, kWindow.height});
    w->contentView()->addSubview(centre);
    w->makeKeyAndOrderFront();
    Application::shared().activateIgnoringOtherApps(true);
    QtWindow* native = windows->nativeWindow(*w);
    ASSERT_NE(native, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return native->isVisible() && native->windowHandle()->isExposed(); }));

    centre->userInfoView().rechargeBtnClicked();
    ui::CollectionView& grid = centre->rechargeView().collectionView();
    grid.selectItem({0, 2});
    // A point on the third tile's top border, in the window's top-down pixels.
    auto border = [&] {
        const View& tile = *grid.itemAtIndexPath({0, 2});
        const Rect r = tile.convertRectTo(tile.bounds(), nullptr);
        return QPoint(int(r.midX()), int(kWindow.height - r.maxY()));
    };
    auto grab = [&] {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, native->x(), native->y(), native->width(), native->height())
            .toImage();
    };
    QImage shot;
    const bool marked = pumpUntil([&] {
        shot = grab();
        const QPoint p = border();
        return tealish(shot.pixelColor(p)) || tealish(shot.pixelColor(p + QPoint(0, 1)));
    });

    EXPECT_TRUE(saveToTestOutput(shot, "person-centre-recharge.png"));
    EXPECT_TRUE(marked) << shot.pixelColor(border()).name().toStdString();
}

} // namespace
} // namespace ui::qt::testing
