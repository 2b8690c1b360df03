/*
 * Shows a model menu as a native pop-up and tells the model of its end through finishTracking(). A
 * Session shared by open_ and the signal handlers ties the two together: triggering an action
 * records the item, and hiding the menu posts the report to the run loop. cancel() reports at once
 * instead, and the session's done flag stops the posted report from following it.
 */
#include "platform/ui/qt/QtMenuServer.h"

#include "platform/foundation/Context.h"
#include "platform/ui/Menu.h"
#include "platform/ui/qt/QtWindowServer.h"

#include <QMenu>
#include <cmath>

namespace ui::qt {

// One pop-up: the native menu and what the user picked; `done` once the model has been told.
struct QtMenuServer::Session {
    // Weak, so an open pop-up does not keep the model's menu or items alive.
    std::weak_ptr<Menu> menu;
    QPointer<QMenu> native;
    std::weak_ptr<MenuItem> picked;
    bool done = false;
};

QtMenuServer::~QtMenuServer() {
    for (auto& [menu, session] : open_) {
        // A report already posted checks this flag before it touches the server, which will be
        // gone by then.
        session->done = true;
        if (session->native) session->native->deleteLater();
    }
}

void QtMenuServer::popUp(const std::shared_ptr<Menu>& menu, Point topLeft) {
    auto session = std::make_shared<Session>();
    session->menu = menu;
    auto* native = new QMenu();
    native->setAttribute(Qt::WA_DeleteOnClose);
    native->setMinimumWidth(static_cast<int>(std::ceil(menu->minimumWidth())));
    for (const auto& item : menu->items()) {
        if (item->isHidden()) continue;
        if (item->isSeparatorItem()) {
            native->addSeparator();
            continue;
        }
        QAction* action = native->addAction(QString::fromStdString(item->title()));
        action->setEnabled(item->isEnabled());
        action->setCheckable(item->state() != StateValue::Off);
        action->setChecked(item->state() == StateValue::On);
        std::weak_ptr<MenuItem> weakItem = item;
        QObject::connect(action, &QAction::triggered, native,
                         [session, weakItem] { session->picked = weakItem; });
    }
    // Qt hides the menu before it reports the triggered action: the pick is told on the next turn.
    QObject::connect(native, &QMenu::aboutToHide, native, [this, session] {
        platform::Context::current().runLoop().post([this, session] {
            if (session->done) return;
            session->done = true;
            auto menu = session->menu.lock();
            if (!menu) return;
            // Removed before the model is told, so the menu already counts as closed while the
            // model reacts. Without a pick, finishTracking() gets null.
            open_.erase(menu.get());
            auto picked = session->picked.lock();
            menu->finishTracking(picked.get());
        });
    });
    session->native = native;
    open_[menu.get()] = session;
    const Point at = QtWindowServer::coordinates().toQt(topLeft);
    native->popup(QPoint(static_cast<int>(std::lround(at.x)), static_cast<int>(std::lround(at.y))));
}

void QtMenuServer::cancel(Menu& menu) {
    auto it = open_.find(&menu);
    if (it == open_.end()) return;
    std::shared_ptr<Session> session = it->second;
    open_.erase(it);
    // Set before close(), which hides the menu and so posts a report of its own.
    session->done = true;
    if (session->native) session->native->close();
    menu.finishTracking(nullptr);
}

QMenu* QtMenuServer::nativeMenu(const Menu& menu) const {
    auto it = open_.find(&menu);
    return it == open_.end() ? nullptr : it->second->native.data();
}

} // namespace ui::qt
