// Draws the voice-command list's pictures into the folder given as the only argument: one icon per
// command type ("4_commandType1_icon" file to "4_commandType5_icon" fixed text) and the rows' edit and
// delete buttons. Built and run by scripts/draw-command-pictures.
#include "PictureDrawing.h"

#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

const QColor kTeal(12, 165, 192);
const QColor kGrey(150, 150, 150);
const QColor kRed(226, 84, 84);
// These sides are also the coordinate boxes of the drawing functions: the type icons are laid out
// in 24 by 24 units, the pencil and the bin in 20 by 20. Changing a side alone would crop the
// picture or leave a margin, not scale it.
constexpr int kTypeIcon = 24;
constexpr int kButtonIcon = 20;

// Sets only the pen. The painter has no brush by default, so the closed shapes below stay
// outlines.
QPen stroke(const QColor& color, double width = 1.8) {
    return roundPen(color, width);
}

void file(QPainter& p) {
    p.setPen(stroke(kTeal));
    QPainterPath page;
    page.moveTo(6, 3);
    page.lineTo(14, 3);
    page.lineTo(19, 8);
    page.lineTo(19, 21);
    page.lineTo(6, 21);
    page.closeSubpath();
    p.drawPath(page);
    // The fold meets the page outline at (14, 3) and (19, 8), the two ends of its cut corner; move
    // them together.
    p.drawPolyline(QPolygonF({QPointF(14, 3), QPointF(14, 8), QPointF(19, 8)}));
    p.drawLine(QPointF(9, 13), QPointF(16, 13));
    p.drawLine(QPointF(9, 17), QPointF(16, 17));
}

void folder(QPainter& p) {
    p.setPen(stroke(kTeal));
    QPainterPath shape;
    shape.moveTo(3, 6);
    shape.lineTo(9, 6);
    shape.lineTo(11, 8.5);
    shape.lineTo(21, 8.5);
    shape.lineTo(21, 19);
    shape.lineTo(3, 19);
    shape.closeSubpath();
    p.drawPath(shape);
    p.drawLine(QPointF(3, 11.5), QPointF(21, 11.5));
}

void globe(QPainter& p) {
    p.setPen(stroke(kTeal));
    p.drawEllipse(QPointF(12, 12), 9, 9);
    // Same centre and height as the outer circle but narrower, so it reads as a meridian.
    p.drawEllipse(QPointF(12, 12), 4, 9);
    p.drawLine(QPointF(3, 12), QPointF(21, 12));
    // The ends sit just inside the circle: 4.5 above the centre its half width is about 7.8, and
    // the line reaches 7.5 to each side.
    p.drawLine(QPointF(4.5, 7.5), QPointF(19.5, 7.5));
    p.drawLine(QPointF(4.5, 16.5), QPointF(19.5, 16.5));
}

void keyboard(QPainter& p) {
    p.setPen(stroke(kTeal));
    p.drawRoundedRect(QRectF(2.5, 6, 19, 12), 2, 2);
    // With a round cap a point is drawn as a dot as wide as the pen, so this width is the size of
    // a key. The dots stand at x 6.5, 10.2, 13.9 and 17.6, in rows at y 9.5 and 12.5.
    p.setPen(stroke(kTeal, 2.2));
    for (int row = 0; row < 2; ++row)
        for (int key = 0; key < 4; ++key)
            p.drawPoint(QPointF(6.5 + key * 3.7, 9.5 + row * 3));
    p.setPen(stroke(kTeal));
    p.drawLine(QPointF(8, 15.5), QPointF(16, 15.5));
}

void text(QPainter& p) {
    p.setPen(stroke(kTeal));
    p.drawRoundedRect(QRectF(3, 3, 18, 18), 3, 3);
    p.setPen(stroke(kTeal, 2));
    p.drawLine(QPointF(7.5, 8), QPointF(16.5, 8));
    p.drawLine(QPointF(12, 8), QPointF(12, 17));
}

void pencil(QPainter& p) {
    p.setPen(stroke(kGrey, 1.6));
    QPainterPath body;
    body.moveTo(4, 16);
    body.lineTo(13.5, 6.5);
    body.lineTo(16.5, 9.5);
    body.lineTo(7, 19);
    body.lineTo(3.5, 19.5);
    body.closeSubpath();
    p.drawPath(body);
    // Runs parallel to the upper end of the body, 1.5 units further down the shaft on both axes.
    p.drawLine(QPointF(12, 8), QPointF(15, 11));
    p.drawLine(QPointF(14.5, 5.5), QPointF(15.5, 4.5));
    p.drawLine(QPointF(15.5, 4.5), QPointF(18.5, 7.5));
    p.drawLine(QPointF(18.5, 7.5), QPointF(17.5, 8.5));
}

void bin(QPainter& p) {
    p.setPen(stroke(kRed, 1.6));
    p.drawLine(QPointF(3.5, 5.5), QPointF(16.5, 5.5));
    p.drawPolyline(QPolygonF({QPointF(7.5, 5.5), QPointF(8, 3), QPointF(12, 3), QPointF(12.5, 5.5)}));
    // The path is left open at the top, where the lid's line at y 5.5 already closes it.
    QPainterPath can;
    can.moveTo(5, 5.5);
    can.lineTo(6, 18);
    can.lineTo(14, 18);
    can.lineTo(15, 5.5);
    p.drawPath(can);
    p.drawLine(QPointF(8.5, 9), QPointF(8.8, 15));
    p.drawLine(QPointF(11.5, 9), QPointF(11.2, 15));
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) return 2;
    const QString out = argv[1];
    // The position decides the file name: globe, at index 2, is saved as "4_commandType3_icon". A
    // new drawing goes at the end, and the loop's bound of 5 has to grow with it.
    const Drawing types[] = {file, folder, globe, keyboard, text};
    for (int i = 0; i < 5; ++i)
        save(out, QString("4_commandType%1_icon").arg(i + 1), kTypeIcon, types[i]);
    save(out, "4_command_edit_gray_icon", kButtonIcon, pencil);
    save(out, "4_command_delete_icon", kButtonIcon, bin);
    return 0;
}
