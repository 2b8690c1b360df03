// The QImage of a model image's pixels, converted once per bitmap (bitmaps never change once made) and
// kept while the bitmap lives. An image known by name only gives a null image, which draws nothing.
#pragma once

#include "platform/ui/Image.h"

#include <QImage>
#include <memory>

namespace ui::qt {

class QtImages {
public:
    static QImage image(const Image& image);
    // The pixels as Qt lays them out; premultiplied samples stay premultiplied.
    static QImage convert(const Bitmap& bitmap);
    // The other way: a QImage's pixels as a premultiplied RGBA bitmap.
    static std::shared_ptr<Bitmap> bitmap(const QImage& image);
};

} // namespace ui::qt
