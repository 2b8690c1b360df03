#include "platform/ui/qt/QtWindow.h"

#include "platform/foundation/Context.h"
#include "platform/ui/Application.h"
#include "platform/ui/Renderer.h"
#include "platform/ui/TextField.h"
#include "platform/ui/View.h"
#include "platform/ui/Window.h"
#include "platform/ui/qt/QtFont.h"
#include "platform/ui/qt/QtGraphicsContext.h"
#include "platform/ui/qt/QtScreenGrab.h"
#include "platform/ui/qt/QtWebViewHost.h"
#include "platform/ui/qt/QtWindowServer.h"
#include "platform/ui/qt/ShapeBands.h"
#include "platform/ui/qt/X11Desktop.h"

#include <QBitmap>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QWheelEvent>
#include <QWindow>
#include <cmath>

namespace ui::qt {
namespace {

// The rows one band of a shape over a backdrop takes in where its edge curves.
constexpr int kBackdropShapeRows = 4;

// Seconds a desktop takes to repaint what an unmapped window uncovered: a frame or two of its programs.
constexpr double kUncoveredRepaint = 0.1;

// Qt's Control is the Mac's Command (shortcuts), Meta its Control, Alt its Option.
std::uint64_t modifierFlags(Qt::KeyboardModifiers modifiers) {
    std::uint64_t flags = 0;
    if (modifiers & Qt::ShiftModifier) flags |= ModifierFlag::Shift;
    if (modifiers & Qt::ControlModifier) flags |= ModifierFlag::Command;
    if (modifiers & Qt::MetaModifier) flags |= ModifierFlag::Control;
    if (modifiers & Qt::AltModifier) flags |= ModifierFlag::Option;
    return flags;
}

QRect toWidget(const Rect& inWindow, double height) {
    return QRect(
        static_cast<int>(std::lround(inWindow.x())), static_cast<int>(std::lround(height - inWindow.maxY())),
        static_cast<int>(std::lround(inWindow.width())), static_cast<int>(std::lround(inWindow.height())));
}

Qt::Alignment alignmentOf(TextAlignment alignment) {
    switch (alignment) {
    case TextAlignment::Center:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case TextAlignment::Right:
        return Qt::AlignRight | Qt::AlignVCenter;
    default:
        return Qt::AlignLeft | Qt::AlignVCenter;
    }
}

} // namespace

QtWindow::QtWindow(const std::shared_ptr<Window>& model, QtWindowServer& server)
    : QWidget(nullptr, flagsFor(*model)), model_(model), server_(server) {
    // Qt decides about an alpha channel when the native window is made, so this is fixed from the start.
    translucent_ = !model->isOpaque();
    setAttribute(Qt::WA_TranslucentBackground, translucent_);
    setAttribute(Qt::WA_NoSystemBackground, translucent_);
    setMouseTracking(true);
    setFocusPolicy(model->canBecomeKeyWindow() ? Qt::StrongFocus : Qt::NoFocus);
}

// The web views' widgets belong to their views, not to this window.
QtWindow::~QtWindow() {
    QtWebViewHost::release(*this);
}

Qt::WindowFlags QtWindow::flagsFor(const Window& window) {
    Qt::WindowFlags flags = Qt::Window;
    const bool borderless = (window.styleMask() & Window::Titled) == 0;
    // Borderless windows are the app's cards, popups and overlays: never in the task bar.
    if (borderless) flags |= Qt::FramelessWindowHint | Qt::Tool;
    if (!window.canBecomeKeyWindow()) flags |= Qt::WindowDoesNotAcceptFocus;
    if (window.level() > Window::Level::Normal) flags |= Qt::WindowStaysOnTopHint;
    // Overlays and the lens must cover panels and full-screen slide shows, which window managers put
    // above stay-on-top windows: from the pop-up menu level up they bypass the manager and are raised in
    // level order by the server.
    if (borderless && window.level() >= Window::Level::PopUpMenu) flags |= Qt::X11BypassWindowManagerHint;
    if (window.ignoresMouseEvents()) flags |= Qt::WindowTransparentForInput;
    return flags;
}

void QtWindow::sync() {
    auto model = model_.lock();
    if (!model) {
        hide();
        return;
    }
    applying_ = true;
    const Qt::WindowFlags flags = flagsFor(*model);
    // Qt adds hints of its own to the flags it reports, and setting flags hides the window, so only a
    // change of the model's own flags is applied.
    if (!appliedFlags_ || flags != *appliedFlags_) {
        setWindowFlags(flags);
        appliedFlags_ = flags;
        // Qt may make the native window anew, which takes input everywhere again.
        inputShape_.reset();
    }
    setWindowTitle(QString::fromStdString(model->title()));
    const Rect content = server_.coordinates().toQt(model->contentRectForFrameRect(model->frame()));
    const QRect geometry(
        static_cast<int>(std::lround(content.x())), static_cast<int>(std::lround(content.y())),
        static_cast<int>(std::lround(content.width())), static_cast<int>(std::lround(content.height())));
    if (geometry != this->geometry()) setGeometry(geometry);
    if (model->isVisible() && !isVisible()) {
        if (wantsBackdrop(*model)) {
            // What a window of ours has just uncovered is repainted by its owner in its own time; the grab
            // waits for that, or the backdrop would keep the window that went.
            const double settle = kUncoveredRepaint - server_.secondsSinceHide();
            if (settle > 0) {
                backdropWait_.once(platform::Context::current().runLoop(), settle,
                                   [this] { server_.scheduleOrdering(); });
                applying_ = false;
                return;
            }
            // Grabbed before the window maps, so the picture holds what lies below and not the window.
            backdrop_ = QtScreenGrab::grab(geometry, 1);
        } else {
            backdrop_ = QImage();
        }
        show();
        if (model->collectionBehavior() & Window::CollectionBehavior::MoveToActiveSpace) {
            X11Desktop::showOnAllDesktops(QtWindowServer::x11Display(), winId());
        }
    }
    if (!model->isVisible() && isVisible() && !pressHeld_) {
        hide();
        server_.windowDidHide();
    }
    if (!model->isVisible()) {
        animationFrame_.invalidate();
        backdropWait_.invalidate();
    }
    applying_ = false;
}

void QtWindow::redraw(std::optional<Rect> part) {
    auto model = model_.lock();
    if (!model || width() <= 0 || height() <= 0) return;
    // The buffer is kept from one repaint to the next: a full-screen overlay repaints at every pointer
    // event, and a fresh 8 MB image each time costs more in page faults than the painting.
    const bool resized = pixels_.size() != size();
    if (resized) pixels_ = QImage(size(), QImage::Format_ARGB32_Premultiplied);
    const QRect area = part && !resized ? widgetRect(*part) : pixels_.rect();
    if (!area.isEmpty()) {
        QPainter painter(&pixels_);
        painter.setClipRect(area);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(area, Qt::transparent);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        if (!backdrop_.isNull()) painter.drawImage(pixels_.rect(), backdrop_);
        QtGraphicsContext context(painter, height());
        Renderer::render(*model, context);
    }
    applyShape(*model);
    update(area);
    hostEditor();
    QtWebViewHost::host(*this, *model);
    scheduleAnimationFrame(*model);
}

QRect QtWindow::widgetRect(const Rect& part) const {
    // The model's y runs up from the bottom; a pixel more on each side takes in antialiased edges.
    const QPoint topLeft(static_cast<int>(std::floor(part.minX())) - 1,
                         static_cast<int>(std::floor(height() - part.maxY())) - 1);
    const QPoint bottomRight(static_cast<int>(std::ceil(part.maxX())),
                             static_cast<int>(std::ceil(height() - part.minY())));
    return QRect(topLeft, bottomRight).intersected(pixels_.rect());
}

bool QtWindow::wantsBackdrop(const Window& model) const {
    return model.paintsBackdrop() && translucent_ && !server_.compositing();
}

QRegion QtWindow::shapeRegion(const Window& model, const Path& shape) const {
    // The model's y runs up from the bottom; the widget's down from the top.
    const QTransform toWidget(1, 0, 0, -1, 0, height());
    const QPainterPath path = toWidget.map(QtGraphicsContext::toQPath(shape, model.shapeRule()));
    QRegion region;
    // One polygon a closed figure: even-odd toggles where figures overlap, non-zero joins them.
    for (const QPolygonF& polygon : path.toSubpathPolygons()) {
        const QRegion figure(polygon.toPolygon(), Qt::OddEvenFill);
        region = model.shapeRule() == FillRule::EvenOdd ? region.xored(figure) : region.united(figure);
    }
    return region;
}

void QtWindow::applyShape(const Window& model) {
    if (const std::optional<Path>& shape = model.shape()) {
        QRegion region = shapeRegion(model, *shape);
        if (model.paintsBackdrop() && translucent_ && server_.compositing()) {
            // The compositor blends the painted pixels, which already show the screen wherever the shape
            // leaves it: only where clicks go is told, which costs the server no clipping and no exposures.
            if (shaped_) clearMask();
            shaped_ = false;
            setInputShape(region);
            return;
        }
        // Over a backdrop, pixels the shape keeps beyond a curved edge show what lay there as it was grabbed,
        // the same as the live screen; a pixel row a band costs the X server most of a moving hole's step.
        if (!backdrop_.isNull()) region = coarsenedToBands(region, kBackdropShapeRows);
        clearInputShape();
        setMask(region.isEmpty() ? QRegion(-1, -1, 1, 1) : region);
        shaped_ = true;
        return;
    }
    clearInputShape();
    if (translucent_ && !server_.compositing()) {
        // Without a compositor the clear parts would show black; the painted shape becomes the window's.
        setMask(QBitmap::fromImage(pixels_.createAlphaMask()));
        shaped_ = true;
    } else if (shaped_) {
        clearMask();
        shaped_ = false;
    }
}

void QtWindow::setInputShape(const QRegion& region) {
    // A shape the server already has is not sent again.
    if (inputShape_ == region) return;
    // The server counts device pixels, Qt's scale factor times the widget's.
    const qreal scale = windowHandle() ? windowHandle()->devicePixelRatio() : 1;
    const QRegion device = QTransform::fromScale(scale, scale).map(region);
    std::vector<X11Desktop::Frame> rects;
    rects.reserve(static_cast<std::size_t>(device.rectCount()));
    for (const QRect& r : device)
        rects.push_back({r.x(), r.y(), r.width(), r.height()});
    X11Desktop::setInputShape(QtWindowServer::x11Display(), winId(), rects);
    inputShape_ = region;
}

void QtWindow::clearInputShape() {
    if (!inputShape_) return;
    X11Desktop::clearInputShape(QtWindowServer::x11Display(), winId());
    inputShape_.reset();
}

void QtWindow::scheduleAnimationFrame(const Window& model) {
    // At most once per frame of a 60 Hz display; an ordered-out window costs no wake-ups.
    constexpr double kDisplayInterval = 1.0 / 60;
    animationFrame_.invalidate();
    if (!model.isVisible()) return;
    const std::optional<double> wait = model.secondsUntilAnimationChange(kDisplayInterval);
    if (!wait) return;
    animationFrame_.once(platform::Context::current().runLoop(), std::max(*wait, kDisplayInterval / 4),
                         [this] { redraw(); });
}

void QtWindow::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(event->rect(), pixels_, event->rect());
}

Event QtWindow::event(EventType type, QPointF local, Qt::KeyboardModifiers modifiers) const {
    Event e;
    e.type = type;
    e.setWindow(model_.lock());
    e.locationInWindow = {local.x(), height() - local.y()};
    e.modifierFlags = modifierFlags(modifiers);
    e.timestamp = platform::Context::current().runLoop().now();
    return e;
}

void QtWindow::send(const Event& event) {
    // The model may drop the window while handling the event; it stays alive until the end.
    auto model = model_.lock();
    if (!model) return;
    Application::shared().sendEvent(event);
}

void QtWindow::sendMouse(EventType type, QMouseEvent* qt, int clicks) {
    Event e = event(type, qt->position(), qt->modifiers());
    e.clickCount = clicks;
    send(e);
}

// The other buttons reach our windows' local monitors too (the centre key's runner watches the middle one).
void QtWindow::mousePressEvent(QMouseEvent* e) {
    pressHeld_ = true;
    if (e->button() == Qt::LeftButton)
        sendMouse(EventType::LeftMouseDown, e, 1);
    else if (e->button() == Qt::RightButton)
        sendMouse(EventType::RightMouseDown, e, 1);
    else
        sendMouse(EventType::OtherMouseDown, e, 1);
}

void QtWindow::mouseDoubleClickEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) sendMouse(EventType::LeftMouseDown, e, 2);
    if (e->button() == Qt::RightButton) sendMouse(EventType::RightMouseDown, e, 2);
}

void QtWindow::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton)
        sendMouse(EventType::LeftMouseUp, e, 1);
    else if (e->button() == Qt::RightButton)
        sendMouse(EventType::RightMouseUp, e, 1);
    else
        sendMouse(EventType::OtherMouseUp, e, 1);
    if (e->buttons() != Qt::NoButton) return;
    pressHeld_ = false;
    // What was ordered out during the press goes now.
    sync();
}

void QtWindow::mouseMoveEvent(QMouseEvent* e) {
    const EventType type = (e->buttons() & Qt::LeftButton)    ? EventType::LeftMouseDragged
                           : (e->buttons() & Qt::RightButton) ? EventType::RightMouseDragged
                           : (e->buttons() != Qt::NoButton)   ? EventType::OtherMouseDragged
                                                              : EventType::MouseMoved;
    sendMouse(type, e, 0);
}

void QtWindow::wheelEvent(QWheelEvent* e) {
    Event ev = event(EventType::ScrollWheel, e->position(), e->modifiers());
    // Lines of travel: a wheel notch is 120 eighths of a degree; a touchpad's pixels count 10 to a line.
    const QPoint pixels = e->pixelDelta();
    const QPoint angle = e->angleDelta();
    ev.deltaX = pixels.isNull() ? angle.x() / 120.0 : pixels.x() / 10.0;
    ev.deltaY = pixels.isNull() ? angle.y() / 120.0 : pixels.y() / 10.0;
    send(ev);
}

void QtWindow::sendKey(EventType type, QKeyEvent* qt) {
    Event e = event(type, {}, qt->modifiers());
    e.locationInWindow = {};
    e.keyCode = X11Desktop::macKeyCode(qt->nativeVirtualKey()).value_or(0);
    e.characters = qt->text().toStdString();
    send(e);
}

void QtWindow::keyPressEvent(QKeyEvent* e) {
    sendKey(EventType::KeyDown, e);
}

void QtWindow::keyReleaseEvent(QKeyEvent* e) {
    sendKey(EventType::KeyUp, e);
}

void QtWindow::leaveEvent(QEvent*) {
    if (auto model = model_.lock()) model->mouseLeftWindow(event(EventType::MouseExited, {-1, -1}, {}));
}

// The model decides: its delegate hears of the close and the window is ordered out.
void QtWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (auto model = model_.lock()) model->close();
}

void QtWindow::moveEvent(QMoveEvent*) {
    adoptGeometry();
}

void QtWindow::resizeEvent(QResizeEvent*) {
    adoptGeometry();
    if (pixels_.size() != size()) redraw();
}

void QtWindow::adoptGeometry() {
    auto model = model_.lock();
    if (applying_ || !model || !isVisible()) return;
    const QRect g = geometry();
    const Rect content = server_.coordinates().toModel(
        Rect{double(g.x()), double(g.y()), double(g.width()), double(g.height())});
    const Rect frame = model->frameRectForContentRect(content);
    if (frame != model->frame()) model->setFrame(frame, false);
}

FieldEditor* QtWindow::editor() const {
    auto model = model_.lock();
    auto* field = model ? dynamic_cast<TextField*>(model->firstResponder()) : nullptr;
    return field && field->isEditable() && model->isVisible() ? field->currentEditor() : nullptr;
}

void QtWindow::hostEditor() {
    FieldEditor* editor = this->editor();
    if (!editor) {
        if (lineEdit_ && lineEdit_->isVisible()) lineEdit_->hide();
        return;
    }
    if (!lineEdit_) {
        lineEdit_ = new QLineEdit(this);
        lineEdit_->setFrame(false);
        QObject::connect(lineEdit_, &QLineEdit::textEdited, lineEdit_, [this](const QString& text) {
            FieldEditor* current = this->editor();
            // A refused edit puts the text back as it was; the model has beeped.
            if (current && !current->replaceString(text.toStdString()))
                lineEdit_->setText(QString::fromStdString(current->string()));
        });
        QObject::connect(lineEdit_, &QLineEdit::returnPressed, lineEdit_, [this] {
            if (FieldEditor* current = this->editor()) current->insertNewline();
        });
    }
    TextField& field = editor->field();
    lineEdit_->setGeometry(toWidget(editor->frameInWindow(), height()));
    lineEdit_->setFont(QtFont::toQFont(field.font()));
    lineEdit_->setEchoMode(field.isSecure() ? QLineEdit::Password : QLineEdit::Normal);
    lineEdit_->setAlignment(alignmentOf(field.alignment()));
    lineEdit_->setPlaceholderText(QString::fromStdString(field.placeholderString()));
    // The line edit covers the field's own drawing of its text, so it paints the field's background.
    QPalette palette = lineEdit_->palette();
    palette.setColor(QPalette::Base, QtGraphicsContext::toQColor(
                                         field.drawsBackground() ? field.backgroundColor() : Color::white()));
    palette.setColor(QPalette::Text, QtGraphicsContext::toQColor(field.textColor()));
    palette.setColor(QPalette::PlaceholderText, QtGraphicsContext::toQColor(field.placeholderColor()));
    lineEdit_->setPalette(palette);
    const QString text = QString::fromStdString(editor->string());
    if (lineEdit_->text() != text) lineEdit_->setText(text);
    lineEdit_->show();
    lineEdit_->raise();
    if (!lineEdit_->hasFocus()) lineEdit_->setFocus(Qt::OtherFocusReason);
}

} // namespace ui::qt
