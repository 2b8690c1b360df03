#include "platform/ui/qt/QtWebViewHost.h"

#include "platform/ui/DragSession.h"
#include "platform/ui/WebView.h"
#include "platform/ui/Window.h"

#include <QChildEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPointer>
#include <QWidget>
#include <cmath>
#include <map>
#include <vector>

namespace ui::qt {
namespace {

constexpr const char* kHostedProperty = "sorvaneWebView";

struct OperationMapping {
    Qt::DropAction qt;
    DragOperation model;
};
constexpr OperationMapping kOperations[] = {
    {Qt::CopyAction, DragOperations::Copy},
    {Qt::LinkAction, DragOperations::Link},
    {Qt::MoveAction, DragOperations::Move},
};

DragOperation modelOperations(Qt::DropActions actions) {
    DragOperation mask = DragOperations::None;
    for (const auto& m : kOperations)
        if (actions & m.qt) mask |= m.model;
    return mask;
}

// One action for the drop: the first, in copy-link-move order, that the view offered.
Qt::DropAction qtAction(DragOperation operation) {
    for (const auto& m : kOperations)
        if (operation & m.model) return m.qt;
    return Qt::IgnoreAction;
}

bool takesDrags(View* view) {
    for (; view; view = view->superview())
        if (auto* d = dynamic_cast<DraggingDestination*>(view); d && !d->registeredDraggedTypes().empty())
            return true;
    return false;
}

// Sits on the engine's widget and every child it makes (the focus proxy that gets the input).
class DragFilter : public QObject {
public:
    DragFilter(QWidget& widget, std::weak_ptr<View> view) : QObject(&widget), view_(std::move(view)) {
        watch(widget);
        for (QWidget* child : widget.findChildren<QWidget*>())
            watch(*child);
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::ChildAdded) {
            if (auto* child = qobject_cast<QWidget*>(static_cast<QChildEvent*>(event)->child()))
                watch(*child);
            return false;
        }
        auto view = view_.lock();
        if (!view || !takesDrags(view.get())) return false;
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove:
            return moved(*view, static_cast<QDragMoveEvent*>(event));
        case QEvent::DragLeave:
            session_.exited();
            return true;
        case QEvent::Drop:
            return dropped(static_cast<QDropEvent*>(event));
        default:
            return false;
        }
    }

private:
    void watch(QWidget& widget) {
        widget.installEventFilter(this);
        widget.setAcceptDrops(true);
    }
    static DraggingInfo info(const QDropEvent& event) {
        DraggingInfo info;
        for (const QString& format : event.mimeData()->formats())
            info.types.push_back(format.toStdString());
        for (const QUrl& url : event.mimeData()->urls())
            info.urls.push_back(url.toString(QUrl::FullyEncoded).toStdString());
        info.sourceOperationMask = modelOperations(event.possibleActions());
        return info;
    }
    bool moved(View& view, QDragMoveEvent* event) {
        const Qt::DropAction action = qtAction(session_.movedOver(view, info(*event)));
        if (action == Qt::IgnoreAction) {
            event->ignore();
        } else {
            event->setDropAction(action);
            event->accept();
        }
        return true;
    }
    bool dropped(QDropEvent* event) {
        const Qt::DropAction action = qtAction(session_.operation());
        if (session_.dropped(info(*event))) {
            event->setDropAction(action);
            event->accept();
        } else {
            event->ignore();
        }
        return true;
    }

    std::weak_ptr<View> view_;
    DragSession session_;
};

void collect(View& view, std::vector<WebView*>& out) {
    if (auto* web = dynamic_cast<WebView*>(&view)) out.push_back(web);
    for (const auto& sub : view.subviews())
        collect(*sub, out);
}

std::map<QWidget*, std::vector<QPointer<QWidget>>>& hosted() {
    static std::map<QWidget*, std::vector<QPointer<QWidget>>> widgets;
    return widgets;
}

} // namespace

void QtWebViewHost::host(QWidget& native, Window& window) {
    std::vector<WebView*> views;
    if (window.contentView()) collect(*window.contentView(), views);
    std::vector<QPointer<QWidget>> now;
    for (WebView* view : views) {
        auto* widget = static_cast<QWidget*>(view->engine().nativeWidget());
        if (!widget) continue;
        if (widget->parentWidget() != &native) widget->setParent(&native);
        if (!widget->property(kHostedProperty).toBool()) {
            widget->setProperty(kHostedProperty, true);
            new DragFilter(*widget, view->weakSelf());
        }
        const Rect r = view->convertRectTo(view->bounds(), nullptr);
        widget->setGeometry(
            static_cast<int>(std::lround(r.x())), static_cast<int>(std::lround(native.height() - r.maxY())),
            static_cast<int>(std::lround(r.width())), static_cast<int>(std::lround(r.height())));
        widget->setVisible(!view->isHiddenOrHasHiddenAncestor());
        widget->raise();
        now.push_back(widget);
    }
    // A web view that left the window takes its widget out of sight; it stays listed until it goes.
    auto& list = hosted()[&native];
    std::erase_if(list, [&](const QPointer<QWidget>& w) { return !w || w->parentWidget() != &native; });
    for (const auto& old : list)
        if (std::find(now.begin(), now.end(), old) == now.end()) old->hide();
    for (const auto& widget : now)
        if (std::find(list.begin(), list.end(), widget) == list.end()) list.push_back(widget);
}

void QtWebViewHost::release(QWidget& native) {
    auto it = hosted().find(&native);
    if (it == hosted().end()) return;
    for (const auto& widget : it->second)
        if (widget && widget->parentWidget() == &native) {
            widget->hide();
            widget->setParent(nullptr);
        }
    hosted().erase(it);
}

} // namespace ui::qt
