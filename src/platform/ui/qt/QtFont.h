// The Qt font for a model font: the family (the desktop's default when empty), the size in pixels (a
// model point is a pixel at scale 1, as on the Mac) and the weight from AppKit's scale to Qt's.
#pragma once

#include "platform/ui/Font.h"

#include <QFont>

namespace ui::qt {

class QtFont {
public:
    static QFont toQFont(const Font& font);
    static QFont::Weight weight(double appKitWeight);
};

} // namespace ui::qt
