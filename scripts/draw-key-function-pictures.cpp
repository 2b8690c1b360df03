// Draws the key-function page's pictures into the folder given as the only argument: the refresh and the
// settings (permission window) buttons in the page's top-right corner, and the grey mouse shown while the
// product picture loads or when it cannot be had. Built and run by scripts/draw-key-function-pictures.
#include "PictureDrawing.h"

#include <QGuiApplication>
#include <QPainterPath>
#include <cmath>

namespace {

const QColor kGrey(112, 112, 112);
const QColor kPale(214, 218, 222);
const QColor kShade(236, 238, 240);

void refresh(QPainter& p) {
    p.setPen(roundPen(kGrey, 2));
    p.setBrush(Qt::NoBrush);
    p.drawArc(QRectF(7, 7, 16, 16), 60 * 16, 290 * 16);
    QPainterPath head;
    head.moveTo(19.5, 4.5);
    head.lineTo(23.5, 9.5);
    head.lineTo(17.5, 10.5);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey);
    p.drawPath(head);
}

void gear(QPainter& p) {
    const QPointF centre(15, 15);
    QPainterPath wheel;
    constexpr int kTeeth = 8;
    for (int i = 0; i < kTeeth * 2; ++i) {
        const double angle = M_PI * i / kTeeth;
        const double radius = i % 2 == 0 ? 11 : 8.5;
        const double half = M_PI / kTeeth / 2.2;
        for (double a : {angle - half, angle + half}) {
            const QPointF point = centre + QPointF(std::cos(a) * radius, std::sin(a) * radius);
            if (wheel.elementCount() == 0)
                wheel.moveTo(point);
            else
                wheel.lineTo(point);
        }
    }
    wheel.closeSubpath();
    wheel.addEllipse(centre, 3.5, 3.5);
    p.setPen(Qt::NoPen);
    p.setBrush(kGrey);
    p.setRenderHint(QPainter::Antialiasing);
    wheel.setFillRule(Qt::OddEvenFill);
    p.drawPath(wheel);
}

// A mouse seen from above, tilted a little, in pale greys.
void mouse(QPainter& p) {
    p.translate(225, 225);
    p.rotate(-12);
    QPainterPath body;
    body.addRoundedRect(QRectF(-85, -150, 170, 300), 85, 85);
    p.setPen(QPen(kPale, 4));
    p.setBrush(kShade);
    p.drawPath(body);
    p.setPen(roundPen(kPale, 4));
    p.drawLine(QPointF(0, -148), QPointF(0, -40));
    p.drawLine(QPointF(-83, -40), QPointF(83, -40));
    p.setBrush(kPale);
    p.drawRoundedRect(QRectF(-9, -120, 18, 44), 9, 9);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc < 2) return 1;
    const QString folder = argv[1];
    save(folder, "1_shuaxin", 30, refresh);
    save(folder, "1_shezhi", 30, gear);
    save(folder, "1_mouse_big", 450, mouse);
    return 0;
}
