// Pictures of what the screens show, from the X server's root window through Qt: the window server's
// captures and the backdrop that translucent overlays paint under themselves when no compositor runs.
#pragma once

#include <QImage>
#include <QRect>

namespace ui::qt {

class QtScreenGrab {
public:
    // The desktop in a rectangle of Qt's global coordinates, at `scale` pixels a point; parts beyond
    // every screen stay transparent. Null when no screen gives a picture.
    static QImage grab(const QRect& area, double scale);
    // The densest backing scale among the screens the area touches; 1 off every screen.
    static double scaleAt(const QRect& area);
};

} // namespace ui::qt
