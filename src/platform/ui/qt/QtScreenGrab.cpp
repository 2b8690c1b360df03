#include "platform/ui/qt/QtScreenGrab.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace ui::qt {

double QtScreenGrab::scaleAt(const QRect& area) {
    double scale = 0;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->geometry().intersects(area)) scale = std::max(scale, screen->devicePixelRatio());
    return scale > 0 ? scale : 1;
}

QImage QtScreenGrab::grab(const QRect& area, double scale) {
    if (area.isEmpty()) return {};
    QImage out(static_cast<int>(std::lround(area.width() * scale)),
               static_cast<int>(std::lround(area.height() * scale)), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    bool any = false;
    QPainter painter(&out);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect part = screen->geometry().intersected(area);
        if (part.isEmpty()) continue;
        // Window 0 is the root window, whose pixels hold every mapped window as the server shows them;
        // the rectangle is the screen's own.
        const QPixmap pixels =
            screen->grabWindow(0, part.x() - screen->geometry().x(), part.y() - screen->geometry().y(),
                               part.width(), part.height());
        if (pixels.isNull()) continue;
        any = true;
        const QRectF target((part.x() - area.x()) * scale, (part.y() - area.y()) * scale,
                            part.width() * scale, part.height() * scale);
        painter.drawImage(target, pixels.toImage());
    }
    painter.end();
    return any ? out : QImage();
}

} // namespace ui::qt
