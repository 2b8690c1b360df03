// The pixels behind the model's image names: the PNG of that name among resources/images, read once and
// kept. A name without a file gives a null image, which draws nothing.
#pragma once

#include "platform/ui/Image.h"

#include <QImage>

namespace ui::qt {

class QtImages {
public:
    static QImage image(const Image& image);
};

} // namespace ui::qt
