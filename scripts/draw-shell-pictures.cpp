// Draws the main window's pictures into the folder given as the first argument: the twelve sidebar icons
// (grey, and white for the selected entry on teal), the two logos, the low-battery picture, the search
// button shown at selected text and the permission window's tick; and the app's icon for the desktop's
// menus at 48, 128 and 256 pixels into the folder given as the second.
// Built and run by scripts/draw-shell-pictures.
#include "PictureDrawing.h"

#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <cmath>
#include <functional>

namespace {

const QColor kGrey(112, 112, 112);
const QColor kTeal(0, 175, 204);
const QColor kPrimary(38, 12, 12);
constexpr int kIcon = 24;

QPen stroke(const QColor& color, double width = 1.8) {
    return roundPen(color, width);
}

void mouse(QPainter& p, const QColor& c) {
    p.setPen(stroke(c));
    p.drawRoundedRect(QRectF(6.5, 3, 11, 18), 5.5, 5.5);
    p.drawLine(QPointF(12, 3.5), QPointF(12, 9));
    p.drawLine(QPointF(7, 10), QPointF(17, 10));
}

void speech(QPainter& p, const QColor& c) {
    p.setPen(stroke(c));
    QPainterPath bubble;
    bubble.addRoundedRect(QRectF(3, 4, 18, 12), 3, 3);
    p.drawPath(bubble);
    p.drawLine(QPointF(8, 16), QPointF(7, 20.5));
    p.drawLine(QPointF(7, 20.5), QPointF(12, 16));
    QFont f("Noto Sans CJK SC");
    f.setPixelSize(8);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRectF(3, 4, 18, 12), Qt::AlignCenter, "文A");
}

void gear(QPainter& p, const QColor& c) {
    p.setPen(stroke(c));
    QPainterPath teeth;
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        teeth.moveTo(12 + 6.5 * std::cos(a), 12 + 6.5 * std::sin(a));
        teeth.lineTo(12 + 9 * std::cos(a), 12 + 9 * std::sin(a));
    }
    p.drawPath(teeth);
    p.drawEllipse(QPointF(12, 12), 6.5, 6.5);
    p.drawEllipse(QPointF(12, 12), 2.5, 2.5);
}

void wave(QPainter& p, const QColor& c) {
    p.setPen(stroke(c, 2));
    const double heights[] = {4, 10, 16, 8, 12, 5};
    for (int i = 0; i < 6; ++i) {
        const double x = 4.5 + i * 3;
        p.drawLine(QPointF(x, 12 - heights[i] / 2), QPointF(x, 12 + heights[i] / 2));
    }
}

void sun(QPainter& p, const QColor& c) {
    p.setPen(stroke(c));
    p.drawEllipse(QPointF(12, 12), 4, 4);
    for (int i = 0; i < 8; ++i) {
        const double a = i * M_PI / 4;
        p.drawLine(QPointF(12 + 7 * std::cos(a), 12 + 7 * std::sin(a)),
                   QPointF(12 + 9.5 * std::cos(a), 12 + 9.5 * std::sin(a)));
    }
}

void pen(QPainter& p, const QColor& c) {
    p.setPen(stroke(c));
    p.drawLine(QPointF(6, 18), QPointF(16, 8));
    p.drawLine(QPointF(8.5, 20.5), QPointF(18.5, 10.5));
    p.drawLine(QPointF(16, 8), QPointF(18.5, 10.5));
    p.drawLine(QPointF(6, 18), QPointF(8.5, 20.5));
    p.setBrush(c);
    p.drawEllipse(QPointF(20, 5), 1.8, 1.8);
    p.setBrush(Qt::NoBrush);
}

// The app's emblem in a 32 x 32 box: a white mouse on a teal disc. The logos start with it, and the
// desktop's icons are it alone.
void emblem(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kTeal);
    p.drawEllipse(QRectF(0, 0, 32, 32));
    p.setPen(stroke(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(10, 6, 12, 20), 6, 6);
    p.drawLine(QPointF(16, 7), QPointF(16, 12));
}

void logo(QPainter& p, const QString& line) {
    p.save();
    p.translate(2, 4);
    emblem(p);
    p.restore();
    p.setPen(kPrimary);
    QFont name("Noto Sans");
    name.setPixelSize(19);
    name.setBold(true);
    p.setFont(name);
    p.drawText(QRectF(40, 2, 120, 24), Qt::AlignLeft | Qt::AlignVCenter, "Sorvane");
    QFont sub("Noto Sans CJK SC");
    sub.setPixelSize(10);
    p.setFont(sub);
    p.setPen(QColor(112, 112, 112));
    p.drawText(QRectF(40, 24, 120, 14), Qt::AlignLeft | Qt::AlignVCenter, line);
}

void lowBattery(QPainter& p) {
    const QColor red(230, 60, 50);
    p.setPen(stroke(red, 1.6));
    p.drawRoundedRect(QRectF(1.5, 2.5, 25, 13), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawRoundedRect(QRectF(27.5, 6.5, 2.5, 5), 1, 1);
    p.drawRect(QRectF(4, 5, 5, 8));
}

// The teal disc, 20 pt across, under the white marks of the round buttons; the pen is left white.
void tealDisc(QPainter& p, double penWidth) {
    p.setPen(Qt::NoPen);
    p.setBrush(kTeal);
    p.drawEllipse(QRectF(0.5, 0.5, 19, 19));
    p.setBrush(Qt::NoBrush);
    p.setPen(stroke(Qt::white, penWidth));
}

// A white magnifier on a teal disc.
void searchButton(QPainter& p) {
    tealDisc(p, 1.8);
    p.drawEllipse(QRectF(5, 5, 7.5, 7.5));
    p.drawLine(QPointF(11.5, 11.5), QPointF(15, 15));
}

// The permission window's granted mark: a white tick on a teal disc.
void grantedTick(QPainter& p) {
    tealDisc(p, 2);
    QPainterPath tick;
    tick.moveTo(5.5, 10.5);
    tick.lineTo(8.5, 13.5);
    tick.lineTo(14.5, 6.5);
    p.drawPath(tick);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 3) return 2;
    const QString folder = QString::fromLocal8Bit(argv[1]);
    const QString desktop = QString::fromLocal8Bit(argv[2]);
    QDir().mkpath(folder);
    QDir().mkpath(desktop);
    struct Icon {
        const char* name;
        void (*draw)(QPainter&, const QColor&);
    };
    const Icon icons[] = {{"mouseSetting_icon", mouse},   {"smartSetting_icon", speech},
                          {"softwareManager_icon", gear}, {"personalitySetting_icon", wave},
                          {"preferences_icon", sun},      {"laserPenSetting_icon", pen}};
    for (const Icon& icon : icons) {
        save(folder, icon.name, {kIcon, kIcon}, [&](QPainter& p) { icon.draw(p, kGrey); });
        save(folder, QString(icon.name) + "_td", {kIcon, kIcon},
             [&](QPainter& p) { icon.draw(p, Qt::white); });
    }
    save(folder, "1_titleIcon", {160, 40}, [](QPainter& p) { logo(p, "AI Voice Mouse"); });
    save(folder, "1_titleIcon_CN", {160, 40}, [](QPainter& p) { logo(p, "智能语音鼠标"); });
    save(folder, "lowElectric", {31, 18}, lowBattery);
    for (const int size : {48, 128, 256})
        save(desktop, QString("icon-%1").arg(size), {size, size}, [size](QPainter& p) {
            p.scale(size / 32.0, size / 32.0);
            emblem(p);
        });
    save(folder, "sousuo", {20, 20}, searchButton);
    save(folder, "xuanzhong", {20, 20}, grantedTick);
    return 0;
}
