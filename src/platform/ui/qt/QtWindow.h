// The native window of one model window: it takes the model's frame, level, style and key rules as Qt
// window flags, paints the model into its pixels through the renderer, turns Qt's mouse, wheel and key
// input into model events, and hosts a native line edit over the focused text field so input methods
// work. A window whose model gives a shape is cut to it in the X server, so clicks outside reach the
// programs below (under a compositor one that paints its own backdrop is cut for input only); other
// translucent windows without a compositing manager get a shape mask from their painted pixels, and those
// that ask for a backdrop are painted over the screen grabbed as they show.
#pragma once

#include "platform/runloop/Timer.h"
#include "platform/ui/Event.h"
#include "platform/ui/Rect.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <memory>
#include <optional>

class QLineEdit;

namespace ui {
class FieldEditor;
class Path;
class Window;
} // namespace ui

namespace ui::qt {

class QtWindowServer;

class QtWindow : public QWidget {
public:
    QtWindow(const std::shared_ptr<Window>& model, QtWindowServer& server);
    ~QtWindow() override;

    Window* model() const { return model_.lock().get(); }
    bool isFor(const Window& window) const { return model() == &window; }
    bool isOrphaned() const { return model_.expired(); }

    // Takes the model's flags, frame and visibility.
    void sync();
    // Paints the model again, all of it or only a part (the model's window coordinates), and puts the
    // field editor over its field.
    void redraw(std::optional<Rect> part = std::nullopt);
    // The hosted line edit, for tests; hidden while no field is being edited.
    QLineEdit* lineEdit() const { return lineEdit_; }
    const QImage& pixels() const { return pixels_; }
    // A repaint is pending for an animation; never while the window is ordered out.
    bool animationFrameScheduled() const { return animationFrame_.isValid(); }

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    static Qt::WindowFlags flagsFor(const Window& window);
    // The model's event at a point of this widget.
    Event event(EventType type, QPointF local, Qt::KeyboardModifiers modifiers) const;
    void send(const Event& event);
    void sendMouse(EventType type, QMouseEvent* event, int clicks);
    void sendKey(EventType type, QKeyEvent* event);
    FieldEditor* editor() const;
    void hostEditor();
    // The user moved or resized the window through the desktop.
    void adoptGeometry();

    // The model's shape, or without one the painted pixels where no compositor blends them, becomes the
    // window's X shape.
    void applyShape(const Window& model);
    // The model's shape in widget pixels.
    QRegion shapeRegion(const Window& model, const Path& shape) const;
    // Where the window takes clicks, while its look is left to the painted pixels; cleared, all of it.
    void setInputShape(const QRegion& region);
    void clearInputShape();
    bool wantsBackdrop(const Window& model) const;
    // The pixels of the widget covering a part of the model's window.
    QRect widgetRect(const Rect& part) const;

    // While the window shows an animation, the next repaint is due at its next visible change.
    void scheduleAnimationFrame(const Window& model);

    std::weak_ptr<Window> model_;
    QtWindowServer& server_;
    platform::Timer animationFrame_;
    // A backdrop window waits to show until what our windows just uncovered is repainted.
    platform::Timer backdropWait_;
    QImage pixels_;
    // What lay under the window as it was shown, for a window that asks for it while nothing composites.
    QImage backdrop_;
    bool shaped_ = false;
    // The input shape last told to the X server; none while the window takes input everywhere.
    std::optional<QRegion> inputShape_;
    QLineEdit* lineEdit_ = nullptr;
    bool applying_ = false;
    bool translucent_ = false;
    // A button is held since a press in this window: ordered out meanwhile, it stays mapped until the
    // release, so the release reaches the view that took the press (a popover's own quit button).
    bool pressHeld_ = false;
    std::optional<Qt::WindowFlags> appliedFlags_;
};

} // namespace ui::qt
