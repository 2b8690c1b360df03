/*
 * Keeps one native window for each model window that has been ordered and brings it in line with
 * the model along two paths. Frame, repaint and key window changes go straight to the matching
 * native window, and do nothing when there is none. Showing, hiding and stacking are gathered into
 * a single pass run from the event loop, which syncs the windows, restacks them and only then asks
 * for the focus. Points and rectangles cross between the model and Qt through a conversion built
 * anew at each call.
 */
#include "platform/ui/qt/QtWindowServer.h"

#include "platform/foundation/Context.h"
#include "platform/ui/Application.h"
#include "platform/ui/Window.h"
#include "platform/ui/qt/QtImages.h"
#include "platform/ui/qt/QtScreenGrab.h"
#include "platform/ui/qt/QtWindow.h"
#include "platform/ui/qt/X11Desktop.h"

#include <QApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTimer>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <algorithm>
#include <cmath>
#include <limits>

namespace ui::qt {
namespace {

Rect toRect(const QRect& r) {
    return {double(r.x()), double(r.y()), double(r.width()), double(r.height())};
}

Qt::CursorShape shapeOf(Cursor cursor) {
    switch (cursor) {
    case Cursor::PointingHand:
        return Qt::PointingHandCursor;
    case Cursor::IBeam:
        return Qt::IBeamCursor;
    case Cursor::Crosshair:
        return Qt::CrossCursor;
    case Cursor::ResizeLeftRight:
        return Qt::SizeHorCursor;
    case Cursor::ResizeUpDown:
        return Qt::SizeVerCursor;
    case Cursor::Hidden:
        return Qt::BlankCursor;
    default:
        return Qt::ArrowCursor;
    }
}

} // namespace

QtWindowServer::QtWindowServer() {
    // The desktop tells when another application takes the front, and which of our windows has the focus.
    stateChanged_ = QObject::connect(
        qApp, &QGuiApplication::applicationStateChanged, qApp,
        [](Qt::ApplicationState state) { Application::shared().setActive(state == Qt::ApplicationActive); });
    focusChanged_ =
        QObject::connect(qApp, &QGuiApplication::focusWindowChanged, qApp, [this](QWindow* focused) {
            // The test for a null focus matters: a native window without a handle yet would
            // otherwise match null and become key when the focus leaves the application.
            for (auto& w : windows_)
                if (focused && w->windowHandle() == focused && w->model()) w->model()->makeKeyWindow();
        });
}

QtWindowServer::~QtWindowServer() {
    // Both connections have the application as their context, which can outlive the server, and
    // the focus handler holds `this`.
    QObject::disconnect(stateChanged_);
    QObject::disconnect(focusChanged_);
}

DesktopCoordinates QtWindowServer::coordinates() {
    std::vector<DesktopCoordinates::QtScreen> screens;
    QScreen* primary = QGuiApplication::primaryScreen();
    QList<QScreen*> all = QGuiApplication::screens();
    // The primary screen goes first and the others keep Qt's order: B, A, C with A as primary
    // becomes A, B, C.
    std::stable_partition(all.begin(), all.end(), [&](QScreen* s) { return s == primary; });
    for (QScreen* s : all)
        screens.push_back({toRect(s->geometry()), toRect(s->availableGeometry()), s->devicePixelRatio()});
    return DesktopCoordinates(std::move(screens));
}

_XDisplay* QtWindowServer::x11Display() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->display() : nullptr;
}

bool QtWindowServer::compositing() const {
    // An empty optional means not asked yet, so an answer of false is kept as well.
    if (!compositing_) {
        compositing_ = X11Desktop::hasCompositor(x11Display());
    }
    return *compositing_;
}

Point QtWindowServer::mouseLocation() const {
    const QPoint p = QCursor::pos();
    return coordinates().toModel(Point{double(p.x()), double(p.y())});
}

std::optional<Rect> QtWindowServer::focusedWindowFrame() const {
    const auto frame = X11Desktop::activeWindowFrame(x11Display());
    if (!frame) return std::nullopt;
    return coordinates().toModel(
        Rect{double(frame->x), double(frame->y), double(frame->width), double(frame->height)});
}

QtWindow* QtWindowServer::nativeWindow(const Window& window) const {
    for (auto& w : windows_)
        if (w->isFor(window)) return w.get();
    return nullptr;
}

QtWindow& QtWindowServer::native(Window& window) {
    if (QtWindow* existing = nativeWindow(window)) return *existing;
    // shared_from_this throws for a window no shared_ptr owns, so a caller checks that before it
    // gets here.
    auto model = std::static_pointer_cast<Window>(window.shared_from_this());
    windows_.push_back(std::make_unique<QtWindow>(model, *this));
    // setCursor reaches only the windows that exist when it is called, so a new one takes the
    // current shape here.
    windows_.back()->setCursor(shapeOf(shownCursor()));
    return *windows_.back();
}

void QtWindowServer::prune() {
    for (auto& w : windows_)
        if (w->isOrphaned()) {
            w->hide();
            w.release()->deleteLater();
        }
    // release() left null slots in the list. They go only after the loop, which keeps its
    // iterators valid, and before returning, because the other loops dereference every entry.
    std::erase(windows_, nullptr);
}

void QtWindowServer::restack() {
    const std::vector<Window*> order = Application::shared().orderedWindows();
    // For a front-to-back order A, B, C the raises run C, B, A, which leaves A on top.
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if (QtWindow* w = nativeWindow(**it)) w->raise();
}

void QtWindowServer::windowDidOrder(Window& window) {
    prune();
    if (window.weak_from_this().expired()) return;
    native(window);
    scheduleOrdering();
}

void QtWindowServer::scheduleOrdering() {
    // Several orderings in one turn share one pass: the first sets the flag and the rest return
    // here.
    if (orderingScheduled_) return;
    orderingScheduled_ = true;
    if (!orderingGuard_) orderingGuard_ = std::make_unique<QObject>();
    QTimer::singleShot(0, orderingGuard_.get(), [this] { applyOrdering(); });
}

void QtWindowServer::applyOrdering() {
    // Cleared before the work, so an ordering asked for during this pass schedules another one.
    orderingScheduled_ = false;
    prune();
    Window* key = Application::shared().keyWindow();
    // Windows leave the screen before others come, so no backdrop grabbed as one shows holds them.
    for (auto& native : windows_)
        if (const Window* model = native->model(); native->isVisible() && (!model || !model->isVisible()))
            native->sync();
    for (auto& native : windows_) {
        // Read before sync(), which may show the window; one that has just appeared is then
        // painted whole.
        const bool wasVisible = native->isVisible();
        native->sync();
        if (native->isVisible() && !wasVisible) native->redraw();
    }
    restack();
    // Comes last because only a window that sync() has put on screen can take the focus.
    if (QtWindow* native = key ? nativeWindow(*key) : nullptr)
        if (native->isVisible() && !native->isActiveWindow()) native->activateWindow();
}

void QtWindowServer::windowDidHide() {
    lastHide_ = platform::Context::current().runLoop().now();
}

double QtWindowServer::secondsSinceHide() const {
    if (!lastHide_) return std::numeric_limits<double>::infinity();
    return platform::Context::current().runLoop().now() - *lastHide_;
}

void QtWindowServer::windowDidChangeFrame(Window& window) {
    if (QtWindow* native = nativeWindow(window)) native->sync();
}

void QtWindowServer::windowNeedsDisplay(Window& window) {
    if (QtWindow* native = nativeWindow(window)) native->redraw(window.repaintRect());
}

// Activating a window reports a focus change, which makes its model key again; the test for an
// active window keeps that from going round. A null key leaves the desktop's focus where it is.
void QtWindowServer::keyWindowDidChange(Window* key) {
    QtWindow* native = key ? nativeWindow(*key) : nullptr;
    if (native && !native->isActiveWindow()) native->activateWindow();
}

// The shape is remembered even while the pointer is hidden: shownCursor() stays blank until then,
// and showing the pointer brings back the last shape set.
void QtWindowServer::setCursor(Cursor cursor) {
    cursor_ = cursor;
    for (auto& w : windows_)
        w->setCursor(shapeOf(shownCursor()));
}

// XFixes hides the pointer over every program's windows and the server shows it again when we end, so a
// crash never leaves the desktop without one; our own windows also take the blank shape, for desktops
// without the extension.
void QtWindowServer::setCursorHidden(bool hidden) {
    cursorHidden_ = hidden;
    X11Desktop::setCursorHidden(x11Display(), hidden);
    for (auto& w : windows_)
        w->setCursor(shapeOf(shownCursor()));
}

std::optional<Image> QtWindowServer::captureRect(Rect rect) const {
    const Rect q = coordinates().toQt(rect);
    // Each value is rounded by itself, halves away from zero: x 10.4 and width 100.5 give column
    // 10 and 101 columns.
    const QRect area(static_cast<int>(std::lround(q.x())), static_cast<int>(std::lround(q.y())),
                     static_cast<int>(std::lround(q.width())), static_cast<int>(std::lround(q.height())));
    const QImage pixels = QtScreenGrab::grab(area, QtScreenGrab::scaleAt(area));
    std::shared_ptr<Bitmap> bitmap = pixels.isNull() ? nullptr : QtImages::bitmap(pixels);
    if (!bitmap) return std::nullopt;
    // The image keeps the requested size in model units, whatever number of pixels the bitmap
    // holds.
    return Image("", rect.size, std::move(bitmap));
}

void QtWindowServer::beep() {
    QApplication::beep();
}

// The frontmost window that takes the keyboard brings the application forward.
void QtWindowServer::activate() {
    for (Window* w : Application::shared().orderedWindows())
        if (QtWindow* native = w->canBecomeKeyWindow() ? nativeWindow(*w) : nullptr) {
            native->activateWindow();
            return;
        }
}

// The model paints its own views; only the hosted widgets (fields, menus, dialogs) take the desktop's
// theme, so a dark theme would put dark fields on the light pages.
void QtWindowServer::setLightAppearance(bool light) {
    // False restores nothing: a light look that was set earlier stays.
    if (!light) return;
    QStyle* style = QStyleFactory::create("Fusion");
    if (!style) return;
    QApplication::setStyle(style);
    // The style alone is not enough, since Fusion draws with the application's palette. The
    // application owns the style by now, so it is still alive here and must not be deleted.
    QApplication::setPalette(style->standardPalette());
}

void QtWindowServer::terminate() {
    // Not quit(): Qt 6 first asks every window to close and gives up when one refuses, and the main window
    // refuses (closing it only orders it out), so the app would never end.
    QCoreApplication::exit(0);
}

} // namespace ui::qt
