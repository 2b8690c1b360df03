/*
 * Drives model windows, controls, menus and alerts through the Qt backend on a real X server and
 * checks both ends: what the native widgets look like and what comes back to the model. Each test
 * builds a model window, shows it, then pumps Qt's loop until the native side has caught up, since
 * showing, painting and closing take turns of the loop. Model rectangles have y up while widget
 * and pixel positions have y down, so expected positions are flipped by the window's or the
 * screen's height.
 */
#include "platform/ui/qt/QtWindow.h"

#include "QtFixture.h"
#include "SyntheticKeys.h"
#include "platform/pasteboard/Pasteboard.h"
#include "platform/ui/Alert.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Menu.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Window.h"
#include "platform/ui/qt/QtMenuServer.h"
#include "support/qt/TestOutput.h"

#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

namespace ui::qt::testing {
namespace {

constexpr Color kTeal{0, 175 / 255.0, 204 / 255.0, 1};
// Height of the test's X screen, needed to flip model screen positions: a window at y 100, 200
// high, has its top at 480 - 100 - 200 = 180 in Qt.
constexpr int kScreenHeight = 480;

// The shadow offset is in model coordinates, so -4 moves it down, below the card.
std::shared_ptr<View> card(Rect frame) {
    auto view = std::make_shared<View>(frame);
    view->setWantsLayer(true);
    view->layer().setBackgroundColor(kTeal);
    view->layer().setCornerRadius(10);
    Shadow shadow;
    shadow.opacity = 0.6;
    shadow.radius = 6;
    shadow.offset = {0, -4};
    view->layer().setShadow(shadow);
    return view;
}

// Compares each channel by itself and leaves room for rounding on the way through painting and the
// screen grab.
bool near(QColor c, int r, int g, int b, int tolerance = 6) {
    return std::abs(c.red() - r) <= tolerance && std::abs(c.green() - g) <= tolerance &&
           std::abs(c.blue() - b) <= tolerance;
}

class QtWindowTest : public QtTest {
protected:
    // Shows and activates `w`, stores its native window in `native` and waits until X has exposed
    // it. The EXPECTs don't stop the test, hence the null check inside the wait; a caller that
    // goes on to use `native` relies on the window having been made.
    std::shared_ptr<Window> show(std::shared_ptr<Window> w) {
        w->makeKeyAndOrderFront();
        Application::shared().activateIgnoringOtherApps(true);
        native = windows->nativeWindow(*w);
        EXPECT_NE(native, nullptr);
        EXPECT_TRUE(
            pumpUntil([&] { return native && native->isVisible() && native->windowHandle()->isExposed(); }));
        return w;
    }
    // What the X server shows of the native window, read back from the screen.
    QImage onScreen() const {
        // Window 0 means the whole screen, so the grab holds what X displays, mask and overlaps
        // included, where QWidget::grab would render the widget anew. x() and y() would include a
        // window manager's frame but width() and height() would not, so the picture matches the
        // content as long as nothing decorates the window.
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, native->x(), native->y(), native->width(), native->height())
            .toImage();
    }
    // Null until show() runs, then the native window of the last one shown.
    QtWindow* native = nullptr;
};

TEST_F(QtWindowTest, ScreenshotShowsTheCardTheButtonTheChineseLabelAndTheField) {
    auto w = std::make_shared<Window>(Rect{100, 100, 320, 200}, Window::Titled);
    auto button = Button::withTitle("OK");
    button->setFrame({180, 150, 100, 30});
    auto label = TextField::labelWithString("未监测到设备");
    label->setFont(Font::systemFont(16));
    label->setFrame({180, 105, 130, 26});
    auto field = std::make_shared<TextField>(Rect{180, 60, 120, 26});
    field->setStringValue("abc");
    // From the top of the 200 high window the card spans 40 to 150. Its corner arc is centred on
    // (30, 50) with radius 10, and the pixel (21, 41) checked below lies about 12 away, so outside
    // the card.
    w->contentView()->addSubview(card({20, 50, 130, 110}));
    w->contentView()->addSubview(button);
    w->contentView()->addSubview(label);
    w->contentView()->addSubview(field);
    auto red = std::make_shared<Bitmap>(16, 16, Bitmap::Format::RGBA8);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            red->setPixel(x, y, {255, 0, 0, 255});
    auto picture = ImageView::withImage(Image("red", {16, 16}, red));
    picture->setFrame({20, 10, 16, 16});
    w->contentView()->addSubview(picture);
    show(w);

    // The model's content rectangle, converted to Qt's top-down screen coordinates.
    EXPECT_EQ(native->geometry(), QRect(100, kScreenHeight - 100 - 200, 320, 200));
    QImage shot;
    // The card's middle: window point (85, 105), 95 from the top.
    ASSERT_TRUE(pumpUntil([&] {
        // An exposed window need not be painted yet, so the grab is repeated until the card's
        // colour appears. The last grab then serves all the checks below.
        shot = onScreen();
        return near(shot.pixelColor(85, 95), 0, 175, 204);
    })) << "card centre shows "
        << shot.pixelColor(85, 95).name().toStdString();
    // Saved before the remaining checks, so the picture is there to look at when one of them
    // fails.
    EXPECT_TRUE(saveToTestOutput(shot, "qt-window.png"));

    // The label's glyphs: dark pixels inside its band (window y 105..131 is 69..95 from the top).
    int ink = 0;
    // Counts pixels rather than comparing glyphs, as their shapes depend on the installed font.
    for (int y = 69; y < 95; ++y)
        for (int x = 182; x < 310; ++x)
            ink += shot.pixelColor(x, y).lightness() < 120;
    EXPECT_GT(ink, 30) << "the Chinese label drew nothing";
    // The shadow falls below the card, outside its bounds (the card ends 150 from the top).
    const QColor background = shot.pixelColor(10, 10);
    // Two pixels below the card's bottom edge, compared with a spot far from the card.
    EXPECT_LT(shot.pixelColor(85, 152).lightness(), background.lightness() - 10);
    // The picture's pixels: window point (28, 18) is 182 from the top.
    EXPECT_TRUE(near(shot.pixelColor(28, 182), 255, 0, 0)) << shot.pixelColor(28, 182).name().toStdString();
    // The rounded corner lets the background through.
    EXPECT_FALSE(near(shot.pixelColor(21, 41), 0, 175, 204, 30));
}

// A window ordered front and out in one run-loop turn is never mapped; one ordered front beside it is.
TEST_F(QtWindowTest, AWindowShownAndOrderedOutInOneTurnIsNeverMapped) {
    auto hidden = std::make_shared<Window>(Rect{100, 100, 200, 100}, Window::Titled);
    auto shown = std::make_shared<Window>(Rect{400, 100, 200, 100}, Window::Titled);
    // The loop doesn't run between these calls, so the backend has to settle on the final state
    // instead of acting out each step.
    hidden->makeKeyAndOrderFront();
    hidden->orderOut();
    shown->orderFront();
    bool everMapped = false;
    ASSERT_TRUE(pumpUntil([&] {
        QtWindow* native = windows->nativeWindow(*hidden);
        // Sampled on each round of the wait. The second window, ordered front later, shows that
        // the loop got far enough to have mapped the first one too.
        everMapped = everMapped || (native && native->isVisible());
        QtWindow* other = windows->nativeWindow(*shown);
        return other && other->isVisible() && other->windowHandle()->isExposed();
    }));
    EXPECT_FALSE(everMapped);
    // Not even made on the X server: showing it would have mapped it for a moment.
    ASSERT_NE(windows->nativeWindow(*hidden), nullptr);
    EXPECT_FALSE(windows->nativeWindow(*hidden)->testAttribute(Qt::WA_WState_Created));
}

TEST_F(QtWindowTest, ATranslucentBorderlessCardIsShapedWithoutACompositor) {
    auto w = std::make_shared<Window>(Rect{300, 200, 120, 80}, Window::Borderless);
    w->setOpaque(false);
    // With no window background the layer is all there is to see, so its rounded outline has to
    // become the window's shape.
    w->setBackgroundColor(std::nullopt);
    w->setLevel(Window::Level::Status);
    w->contentView()->setWantsLayer(true);
    w->contentView()->layer().setBackgroundColor(kTeal);
    w->contentView()->layer().setCornerRadius(16);
    show(w);
    EXPECT_FALSE(windows->compositing());
    const Qt::WindowFlags flags = native->windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowDoesNotAcceptFocus));
    EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
    // Qt's window types share bits, and testFlag(Qt::Tool) would also hold for a splash screen, so
    // the whole type field is compared.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool);
    // Without a compositor, transparency comes from the mask that cuts the window. At radius 16
    // the corner arc is centred on (16, 16), and (1, 1) lies about 21 away, so it is cut off;
    // (118, 78) is about 20 from the opposite arc's centre.
    const QRegion mask = native->mask();
    EXPECT_TRUE(mask.contains(QPoint(60, 40)));
    EXPECT_FALSE(mask.contains(QPoint(1, 1)));
    EXPECT_FALSE(mask.contains(QPoint(118, 78)));
}

// A press that orders its own window out (a monitor closing a popover) still lets the button have the
// release; the window goes once the button is up.
TEST_F(QtWindowTest, AWindowOrderedOutDuringAPressKeepsItUntilTheRelease) {
    auto w = std::make_shared<Window>(Rect{100, 100, 200, 100}, Window::Titled);
    int clicks = 0;
    auto button = Button::withTitle("Quit", [&](Control&) { ++clicks; });
    button->setFrame({50, 30, 100, 40});
    w->contentView()->addSubview(button);
    show(w);
    // The monitor sees the press before the button does. Returning the event passes it on, so the
    // button can begin its click although the window has just been ordered out.
    const auto monitor = Application::shared().addLocalMonitorForEvents(
        eventMaskFor(EventType::LeftMouseDown), [&](const Event& e) -> std::optional<Event> {
            w->orderOut();
            return e;
        });
    const QPointF at(100, 50);
    QMouseEvent press(QEvent::MouseButtonPress, at, native->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QApplication::sendEvent(native, &press);
    // Here the timeout is the expected result: the window has to stay visible for the full 0.2
    // seconds of turning the loop.
    ASSERT_FALSE(pumpUntil([&] { return !native->isVisible(); }, 0.2)) << "hidden while the button is held";
    QMouseEvent release(QEvent::MouseButtonRelease, at, native->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(native, &release);
    Application::shared().removeMonitor(monitor);
    EXPECT_EQ(clicks, 1);
    // The postponed hiding may need further turns of the loop after the release, so it is waited
    // for.
    EXPECT_TRUE(pumpUntil([&] { return !native->isVisible(); }));
}

TEST_F(QtWindowTest, AClickOnTheNativeWindowReachesTheModelButton) {
    auto w = std::make_shared<Window>(Rect{100, 100, 200, 100}, Window::Titled);
    int clicks = 0;
    auto button = Button::withTitle("Go", [&](Control&) { ++clicks; });
    button->setFrame({50, 30, 100, 40});
    w->contentView()->addSubview(button);
    show(w);
    // Window point (100, 50) is 50 from the top of the native window.
    const QPointF at(100, 50);
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        // Qt's `buttons` argument is the state after the event: the left button is down for the
        // press and none is for the release.
        QMouseEvent event(type, at, native->mapToGlobal(at), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(native, &event);
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(QtWindowTest, TextPastedThroughTheClipboardAndKeysLandsInTheNativeField) {
    auto w = std::make_shared<Window>(Rect{50, 50, 300, 100}, Window::Titled);
    auto field = std::make_shared<TextField>(Rect{20, 30, 260, 30});
    w->contentView()->addSubview(field);
    show(w);
    ASSERT_TRUE(w->makeFirstResponder(field.get()));
    // Typed keys go to whatever has the keyboard focus, so the line edit must be focused and its
    // window active before the chord is sent, or the paste would miss it.
    ASSERT_TRUE(pumpUntil([&] {
        QLineEdit* edit = native->lineEdit();
        return edit && edit->isVisible() && edit->hasFocus() && native->isActiveWindow();
    }));
    // The line edit sits over the field's text rectangle.
    const Rect text = field->currentEditor()->frameInWindow();
    // The window is 100 high, so the rectangle's top in Qt is 100 - maxY.
    EXPECT_EQ(native->lineEdit()->geometry(),
              QRect(int(text.x()), int(100 - text.maxY()), int(text.width()), int(text.height())));

    const std::string pasted = "粘贴 paste 42";
    auto& pasteboard = context.service<platform::Pasteboard>();
    const auto changes = pasteboard.changeCount();
    ASSERT_TRUE(pasteboard.setString(pasted));
    EXPECT_EQ(pasteboard.firstString(), pasted);
    // Command+V, which the key backend types as Control+V.
    ASSERT_TRUE(typeChord(*loop, 9, ModifierFlag::Command));
    // Waits on the model's value, not the line edit's, so the native edit has to be carried back
    // to the field.
    ASSERT_TRUE(pumpUntil([&] { return field->stringValue() == pasted; })) << field->stringValue();
    EXPECT_GT(pasteboard.changeCount(), changes);
}

TEST_F(QtWindowTest, AMenuPickArrivesAfterTheNativeMenuCloses) {
    auto menu = std::make_shared<Menu>();
    std::vector<std::string> picked;
    menu->addItem("one", [&](MenuItem& i) { picked.push_back(i.title()); });
    menu->addItem("two", [&](MenuItem& i) { picked.push_back(i.title()); }).setState(StateValue::On);
    menu->setMinimumWidth(180);
    menu->popUp({100, 400});
    // The cast is unchecked and relies on the fixture having installed the Qt backend, whose menu
    // server this is.
    auto& server = static_cast<QtMenuServer&>(context.service<MenuServer>());
    QMenu* native = server.nativeMenu(*menu);
    ASSERT_NE(native, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return native->isVisible(); }));
    EXPECT_GE(native->width(), 180);
    EXPECT_TRUE(native->actions()[1]->isChecked());
    // trigger() stands in for the user's pick and does not close the menu, so close() follows. The
    // pick is read once the model menu reports itself closed.
    native->actions()[1]->trigger();
    native->close();
    ASSERT_TRUE(pumpUntil([&] { return !menu->isOpen(); }));
    EXPECT_EQ(picked, std::vector<std::string>{"two"});
}

TEST_F(QtWindowTest, AnAlertIsAWindowModalBoxAnsweringByButtonOrder) {
    auto w = show(std::make_shared<Window>(Rect{100, 100, 300, 200}, Window::Titled));
    Alert alert;
    alert.setMessageText("检测到有新版本，是否升级？");
    alert.addButtonWithTitle("取消");
    alert.addButtonWithTitle("确定");
    std::vector<int> responses;
    // The handler runs from the loop after a button is clicked, so `responses` has to outlive the
    // waits below.
    alert.beginSheetModalForWindow(w.get(), [&](int r) { responses.push_back(r); });
    QMessageBox* box = nullptr;
    ASSERT_TRUE(pumpUntil([&] {
        // The alert gives no access to its box, so it is looked up among the top-level widgets,
        // where Qt lists dialogs even when they have a parent.
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* b = qobject_cast<QMessageBox*>(top); b && b->isVisible()) box = b;
        return box != nullptr;
    }));
    EXPECT_EQ(box->windowModality(), Qt::WindowModal);
    EXPECT_EQ(box->parentWidget(), native);
    ASSERT_EQ(box->buttons().size(), 2);
    EXPECT_EQ(box->defaultButton()->text().toStdString(), "取消");
    // The button is found by its text because QMessageBox arranges its buttons by platform
    // convention, while the response counts them in the order they were added: the second one
    // added gives kSecondButtonReturn.
    for (QAbstractButton* b : box->buttons())
        if (b->text() == QString::fromStdString("确定")) b->click();
    ASSERT_TRUE(pumpUntil([&] { return !responses.empty(); }));
    EXPECT_EQ(responses, std::vector<int>{Alert::kSecondButtonReturn});
}

} // namespace
} // namespace ui::qt::testing
