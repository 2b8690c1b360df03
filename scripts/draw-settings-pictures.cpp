// Draws the lighting page's and the diagnostics page's pictures into the folder given as the only
// argument: the multicolour swatch and the current-colour tick, the four icons of the diagnostics chain and
// its three links in their normal and their error form. Built and run by scripts/draw-settings-pictures.
#include "PictureDrawing.h"

#include <QConicalGradient>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

const QColor kTeal(0, 175, 204);
const QColor kGrey(112, 112, 112);
const QColor kRed(226, 72, 72);

QPen stroke(const QColor& color, double width = 2.5) {
    return roundPen(color, width);
}

void colorful(QPainter& p) {
    QConicalGradient wheel(12, 12, 90);
    const QColor stops[] = {Qt::red, Qt::yellow, Qt::green, Qt::cyan, Qt::blue, Qt::magenta, Qt::red};
    for (int i = 0; i < 7; ++i)
        wheel.setColorAt(i / 6.0, stops[i]);
    p.setPen(Qt::NoPen);
    p.setBrush(wheel);
    p.drawEllipse(QRectF(4, 4, 16, 16));
}

void tick(QPainter& p) {
    p.setPen(stroke(Qt::white, 2.5));
    p.drawPolyline(QPolygonF({QPointF(6, 12.5), QPointF(10.5, 17), QPointF(18, 8)}));
}

// A round badge with a drawing inside, for the chain's icons.
Drawing badge(std::function<void(QPainter&)> inside) {
    return [inside](QPainter& p) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(230, 246, 250));
        p.drawEllipse(QRectF(2, 2, 60, 60));
        p.setPen(stroke(kTeal));
        p.setBrush(Qt::NoBrush);
        inside(p);
    };
}

void mouse(QPainter& p) {
    p.drawRoundedRect(QRectF(22, 14, 20, 34), 10, 10);
    p.drawLine(QPointF(32, 14), QPointF(32, 26));
}

void computer(QPainter& p) {
    p.drawRoundedRect(QRectF(14, 18, 36, 24), 3, 3);
    p.drawLine(QPointF(32, 42), QPointF(32, 48));
    p.drawLine(QPointF(24, 48), QPointF(40, 48));
}

void globe(QPainter& p) {
    p.drawEllipse(QRectF(16, 16, 32, 32));
    p.drawEllipse(QRectF(25, 16, 14, 32));
    p.drawLine(QPointF(16, 32), QPointF(48, 32));
}

void server(QPainter& p) {
    for (int i = 0; i < 3; ++i) {
        p.drawRoundedRect(QRectF(18, 15 + 12 * i, 28, 9), 2, 2);
        p.drawPoint(QPointF(23, 19.5 + 12 * i));
    }
}

// A dashed link from `from` to `to`, with a cross at its middle in the error form.
Drawing link(QPointF from, QPointF to, bool error) {
    return [=](QPainter& p) {
        QPen pen = stroke(error ? kRed : kTeal, 2);
        pen.setDashPattern({3, 2.5});
        p.setPen(pen);
        p.drawLine(from, to);
        if (!error) return;
        const QPointF mid = (from + to) / 2;
        p.setPen(stroke(kRed, 2.5));
        p.drawLine(mid + QPointF(-5, -5), mid + QPointF(5, 5));
        p.drawLine(mid + QPointF(-5, 5), mid + QPointF(5, -5));
    };
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) return 2;
    const QString out = argv[1];
    save(out, "7_colorful_icon", {24, 24}, colorful);
    save(out, "selected_color", {24, 24}, tick);
    save(out, "5_mouse_icon", {64, 64}, badge(mouse));
    save(out, "5_client", {64, 64}, badge(computer));
    save(out, "5_network_out_icon", {64, 64}, badge(globe));
    save(out, "5_network_in_icon", {64, 64}, badge(server));
    for (const bool error : {false, true}) {
        const QString tail = error ? "_error_icon" : "_icon";
        save(out, "5_line1" + tail, {60, 16}, link({2, 8}, {58, 8}, error));
        save(out, "5_line2" + tail, {60, 40}, link({2, 38}, {58, 2}, error));
        save(out, "5_line3" + tail, {60, 40}, link({2, 2}, {58, 38}, error));
    }
    return 0;
}
