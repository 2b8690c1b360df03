#include "platform/ui/qt/QtStatusBar.h"

#include "platform/foundation/Log.h"
#include "platform/ui/StatusItem.h"
#include "platform/ui/qt/QtImages.h"
#include "platform/ui/qt/QtWindowServer.h"

#include <QCursor>
#include <QPainter>

namespace ui::qt {
namespace {

// The app's teal disc, for an item whose picture is not among the resources.
QIcon standInIcon() {
    QPixmap pixmap(22, 22);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0, 175, 204));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(2, 2, 18, 18));
    return QIcon(pixmap);
}

} // namespace

void QtStatusBar::addItem(StatusItem& item) {
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        platform::Log::write("ui: the desktop shows no tray; the status icon appears once one starts");
    auto icon = std::make_unique<QSystemTrayIcon>();
    QObject::connect(icon.get(), &QSystemTrayIcon::activated, icon.get(),
                     [&item](QSystemTrayIcon::ActivationReason) { item.click(); });
    icons_[&item] = std::move(icon);
    itemDidChange(item);
    icons_[&item]->show();
}

void QtStatusBar::itemDidChange(StatusItem& item) {
    QSystemTrayIcon* icon = trayIcon(item);
    if (!icon) return;
    const auto& image = item.button().image();
    const QImage pixels = image ? QtImages::image(*image) : QImage();
    icon->setIcon(pixels.isNull() ? standInIcon() : QIcon(QPixmap::fromImage(pixels)));
    icon->setToolTip(QString::fromStdString(item.button().toolTip()));
}

void QtStatusBar::removeItem(StatusItem& item) {
    icons_.erase(&item);
}

Rect QtStatusBar::frameOf(const StatusItem& item) const {
    QSystemTrayIcon* icon = trayIcon(item);
    QRect g = icon ? icon->geometry() : QRect();
    // Some trays do not say where the icon is; the pointer that just clicked it is close.
    if (g.isEmpty()) g = QRect(QCursor::pos(), QSize(1, 1));
    return QtWindowServer::coordinates().toModel(
        Rect{double(g.x()), double(g.y()), double(g.width()), double(g.height())});
}

QSystemTrayIcon* QtStatusBar::trayIcon(const StatusItem& item) const {
    auto it = icons_.find(&item);
    return it == icons_.end() ? nullptr : it->second.get();
}

bool QtStatusBar::knowsFrameOf(const StatusItem& item) const {
    QSystemTrayIcon* icon = trayIcon(item);
    return icon && !icon->geometry().isEmpty();
}

// Qt watches the tray selection and the StatusNotifierWatcher, so a tray that appears later is seen.
bool QtStatusBar::isAvailable() const {
    return QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace ui::qt
