// What the picture scripts (scripts/draw-*-pictures.cpp) share: a picture drawn at twice its size and
// scaled down, for smooth edges at 1x, saved as a PNG; and the round-capped pen their line icons use.
#pragma once

#include <QImage>
#include <QPainter>
#include <QPen>
#include <functional>

using Drawing = std::function<void(QPainter&)>;

inline constexpr int kScale = 2;

inline void save(const QString& folder, const QString& name, QSize size, const Drawing& draw) {
    QImage big(size * kScale, QImage::Format_ARGB32_Premultiplied);
    big.fill(Qt::transparent);
    QPainter p(&big);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(kScale, kScale);
    draw(p);
    p.end();
    big.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).save(folder + "/" + name + ".png");
}

inline void save(const QString& folder, const QString& name, int side, const Drawing& draw) {
    save(folder, name, QSize(side, side), draw);
}

inline QPen roundPen(const QColor& color, double width) {
    QPen pen(color, width);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}
