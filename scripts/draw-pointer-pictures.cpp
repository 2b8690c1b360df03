// Draws the presentation settings page's pictures into the folder given as the only argument: the preview
// (a slide with a title, a chart and text lines, which the previewed effects lie over) and the white icons
// of the preview bar's darkness, size and colour rows. Built and run by scripts/draw-pointer-pictures.
#include "PictureDrawing.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainterPath>
#include <cmath>

namespace {

const QColor kTeal(0, 175, 204);
const QColor kIcon(240, 240, 240);

void slide(QPainter& p) {
    QLinearGradient sky(0, 0, 340, 200);
    sky.setColorAt(0, QColor(232, 244, 250));
    sky.setColorAt(1, QColor(196, 226, 240));
    p.fillRect(QRectF(0, 0, 340, 200), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(38, 60, 90));
    p.drawRoundedRect(QRectF(24, 20, 150, 12), 4, 4);
    p.setBrush(QColor(120, 140, 160));
    for (int i = 0; i < 4; ++i)
        p.drawRoundedRect(QRectF(24, 48 + 16 * i, 120 - 14 * (i % 2), 7), 3, 3);
    // A bar chart on the right half.
    const QColor bars[] = {kTeal, QColor(244, 160, 60), QColor(120, 190, 90), QColor(230, 90, 90)};
    const double heights[] = {60, 95, 45, 80};
    for (int i = 0; i < 4; ++i) {
        p.setBrush(bars[i]);
        p.drawRoundedRect(QRectF(190 + 32 * i, 132 - heights[i], 22, heights[i]), 3, 3);
    }
    p.setPen(QPen(QColor(38, 60, 90), 1.5));
    p.drawLine(QPointF(182, 132.5), QPointF(318, 132.5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QPointF(90, 150), 34, 34);
    p.setBrush(kTeal);
    p.drawPie(QRectF(56, 116, 68, 68), 90 * 16, -130 * 16);
}

void sun(QPainter& p) {
    p.setPen(roundPen(kIcon, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(9, 9), 3.5, 3.5);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        p.drawLine(QPointF(9 + 5.5 * std::cos(a), 9 + 5.5 * std::sin(a)),
                   QPointF(9 + 7.5 * std::cos(a), 9 + 7.5 * std::sin(a)));
    }
}

void zoom(QPainter& p) {
    p.setPen(roundPen(kIcon, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(7.5, 7.5), 5, 5);
    p.drawLine(QPointF(11.2, 11.2), QPointF(16, 16));
    p.drawLine(QPointF(5, 7.5), QPointF(10, 7.5));
    p.drawLine(QPointF(7.5, 5), QPointF(7.5, 10));
}

void colour(QPainter& p) {
    const QColor dots[] = {QColor(240, 80, 80), QColor(250, 200, 60), QColor(90, 200, 110), kTeal};
    const QPointF places[] = {{6, 6}, {12, 6}, {6, 12}, {12, 12}};
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 4; ++i) {
        p.setBrush(dots[i]);
        p.drawEllipse(places[i], 3.4, 3.4);
    }
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) return 2;
    const QString folder = argv[1];
    save(folder, "previewImage", QSize(340, 200), slide);
    save(folder, "laserPen_brightness_icon", 18, sun);
    save(folder, "laserPen_zoom_icon", 18, zoom);
    save(folder, "laserPen_color_icon", 18, colour);
    return 0;
}
