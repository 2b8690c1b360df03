// Hosts the native widgets of web views over their views' frames in a native window: placed at each
// redraw, shown while their view shows, taken back before the window goes. For a view that takes file
// drags, the drag events are taken from the engine's widgets before the engine sees them, so a drop
// reaches the view and never navigates the page.
#pragma once

class QWidget;

namespace ui {
class Window;
}

namespace ui::qt {

class QtWebViewHost {
public:
    QtWebViewHost() = delete;
    // Places the widgets of the window's web views on `native`.
    static void host(QWidget& native, Window& window);
    // Takes the widgets back from `native`, which is about to go.
    static void release(QWidget& native);
};

} // namespace ui::qt
