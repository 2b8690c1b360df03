// The main screen on X11: the window server reads the frame of the window manager's active window, the
// window of whichever program has the focus. The test plays the window manager and names the window.
#include "platform/ui/Window.h"
#include "platform/ui/qt/QtFixture.h"
#include "platform/ui/qt/QtWindow.h"
#include "platform/x11/Xlib.h"

#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <X11/Xatom.h>

namespace ui::qt::testing {
namespace {

class ActiveWindow : public QtTest {};

TEST_F(ActiveWindow, TheFocusedWindowOfAnyProgramGivesItsFrameInModelCoordinates) {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    ASSERT_TRUE(x11);
    _XDisplay* display = x11->display();
    const Atom active = XInternAtom(display, "_NET_ACTIVE_WINDOW", False);
    XDeleteProperty(display, DefaultRootWindow(display), active);
    XSync(display, False);
    EXPECT_FALSE(windows->focusedWindowFrame());

    auto other = std::make_shared<Window>(Rect{300, 200, 400, 250}, Window::Borderless);
    other->orderFront();
    QtWindow* native = windows->nativeWindow(*other);
    ASSERT_NE(native, nullptr);
    ASSERT_TRUE(pumpUntil([&] { return native->isVisible() && native->windowHandle()->isExposed(); }));
    const unsigned long id = native->winId();
    XChangeProperty(display, DefaultRootWindow(display), active, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&id), 1);
    XSync(display, False);
    EXPECT_EQ(windows->focusedWindowFrame(), std::optional<Rect>(other->frame()));

    // A window that is gone reads as none, without ending the program.
    const unsigned long gone = 0x7fffffe;
    XChangeProperty(display, DefaultRootWindow(display), active, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(&gone), 1);
    XSync(display, False);
    EXPECT_FALSE(windows->focusedWindowFrame());
    XDeleteProperty(display, DefaultRootWindow(display), active);
    XSync(display, False);
}

} // namespace
} // namespace ui::qt::testing
