/*
 * Shows a panel of kit widgets in a real Qt window and checks it by the colours on the screen. The
 * test first waits until the window is exposed, then opens the text field's editor and compares
 * the native line edit with the field's band, and last grabs the screen and samples single pixels.
 * View coordinates count from the bottom and Qt's from the top, so a point y in the panel lies at
 * 260 - y in the picture.
 */
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "platform/ui/qt/QtFixture.h"
#include "platform/ui/qt/QtWindow.h"
#include "shell/widgets/CustomProgress.h"
#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVKitColors.h"
#include "shell/widgets/SVLabel.h"
#include "shell/widgets/SVPopUpButton.h"
#include "shell/widgets/SVSliderCell.h"
#include "shell/widgets/SVTextField.h"
#include "shell/widgets/YHProgressView.h"
#include "support/qt/TestOutput.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QWindow>

namespace ui::qt::testing {
namespace {

constexpr double kHeight = 260;

// Allows 12 steps of difference per channel, so slight colour shifts on the way to the screen do
// not fail the test.
bool teal(QColor c) {
    return std::abs(c.red() - 0) <= 12 && std::abs(c.green() - 175) <= 12 && std::abs(c.blue() - 204) <= 12;
}

// A settings-like panel made of the kit's widgets, as the pages put them together.
std::shared_ptr<SVBaseView> panel(std::shared_ptr<SVTextField>& field) {
    auto view = std::make_shared<SVBaseView>(Rect{0, 0, 420, kHeight});
    view->setWantsLayer(true);
    view->layer().setBackgroundColor(svkit::rgb(246, 247, 248));

    auto title = std::make_shared<SVLabel>(Rect{20, 210, 240, 30});
    title->setFont(Font::systemFont(16));
    title->setTextColor(svkit::kPrimaryText);
    title->setStringValue("语音输入设置");
    // The field is handed back through the parameter, because the test needs it later to open its
    // editor.
    field = std::make_shared<SVTextField>(Rect{20, 160, 220, 40});
    field->setStringValue("你好 Sorvane");
    auto popUp = std::make_shared<SVPopUpButton>(Rect{260, 165, 140, 30});
    popUp->setItemsArr({"中文（简体）", "English"});
    auto add = std::make_shared<SVButton>(Rect{20, 100, 100, 36});
    add->layer().setBackgroundColor(svkit::kTeal);
    add->layer().setCornerRadius(4);
    add->setFont(Font::systemFont(14));
    add->setTitleColor(Color::white());
    add->setTitle("添加");
    auto bar = std::make_shared<CustomProgress>(Rect{140, 114, 260, 8});
    bar->bgimg()->layer().setBackgroundColor(Color::white());
    bar->leftimg()->layer().setBackgroundColor(svkit::kTeal);
    bar->setMaxValue(100);
    // 50 of 100 fills 130 of the bar's 260 points, from x = 140 to 270. The samples at 200 and 340
    // lie on either side of that end.
    bar->setPresent(50);
    auto slider = std::make_shared<SVSliderCell>(Rect{140, 60, 260, 30});
    slider->setMinValue(1);
    slider->setMaxValue(100);
    slider->setDoubleValue(60);
    auto ring = std::make_shared<YHProgressView>(Rect{20, 20, 60, 60});
    ring->setProgressLineColor(svkit::kTeal);
    ring->setBackgroundLineColor(svkit::rgb(212, 212, 212));
    // Three quarters of the ring are teal and the upper left quarter stays grey.
    ring->setProgress(0.75);
    for (std::shared_ptr<View> v :
         std::initializer_list<std::shared_ptr<View>>{title, field, popUp, add, bar, slider, ring})
        view->addSubview(v);
    return view;
}

class KitPanel : public QtTest {};

TEST_F(KitPanel, TheRingTheSliderFillAndTheButtonShowTealAndTheEditorLiesOverTheBand) {
    auto w = std::make_shared<Window>(Rect{100, 100, 420, kHeight}, Window::Titled);
    std::shared_ptr<SVTextField> field;
    w->setContentView(panel(field));
    w->makeKeyAndOrderFront();
    Application::shared().activateIgnoringOtherApps(true);
    QtWindow* native = windows->nativeWindow(*w);
    ASSERT_NE(native, nullptr);
    // Exposure is up to the window system and comes some time after ordering front, so the test
    // pumps events until then.
    ASSERT_TRUE(pumpUntil([&] { return native->isVisible() && native->windowHandle()->isExposed(); }));

    ASSERT_TRUE(w->makeFirstResponder(field.get()));
    ASSERT_TRUE(pumpUntil([&] { return native->lineEdit() && native->lineEdit()->isVisible(); }));
    const Rect band = field->currentEditor()->frameInWindow();
    EXPECT_EQ(band, field->convertRectTo(field->textRect(field->bounds()), nullptr));
    // The top edge in Qt is the panel's height less the band's upper edge, maxY.
    EXPECT_EQ(native->lineEdit()->geometry(),
              QRect(int(band.x()), int(kHeight - band.maxY()), int(band.width()), int(band.height())));

    auto grab = [&] {
        // Window 0 means the whole desktop, so the grab contains what is really on the screen at
        // the window's place, the native line edit included.
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, native->x(), native->y(), native->width(), native->height())
            .toImage();
    };
    QImage shot;
    // Points from the window's top: the button's left part, the slider's fill, the ring's right side.
    ASSERT_TRUE(pumpUntil([&] {
        // Painting may lag behind exposure, so the grab is repeated until the button shows teal.
        // The last picture stays in shot for the checks that follow. The button spans 124 to 160
        // from the top, which makes 142 its middle row, and x = 30 lies near its left edge.
        shot = grab();
        return teal(shot.pixelColor(30, 142));
    })) << shot.pixelColor(30, 142).name().toStdString();
    EXPECT_TRUE(teal(shot.pixelColor(190, 184))) << shot.pixelColor(190, 184).name().toStdString();
    // The ring's centre is at (50, 210) from the top. This point and the grey one below both lie
    // about 25 from it, so they hit the same line.
    EXPECT_TRUE(teal(shot.pixelColor(75, 209))) << shot.pixelColor(75, 209).name().toStdString();
    // The last quarter of the ring, upper left, is still the grey background ring.
    EXPECT_FALSE(teal(shot.pixelColor(33, 192))) << shot.pixelColor(33, 192).name().toStdString();
    // The progress bar's fill ends in the middle of its track.
    EXPECT_TRUE(teal(shot.pixelColor(200, 142)));
    EXPECT_FALSE(teal(shot.pixelColor(340, 142)));

    // The colour checks above do not end the test when they fail, so the picture is still saved
    // for a look.
    EXPECT_TRUE(saveToTestOutput(shot, "kit-panel.png"));
}

} // namespace
} // namespace ui::qt::testing
