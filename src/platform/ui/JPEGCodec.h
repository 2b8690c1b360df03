// JPEG files to and from bitmaps, through libjpeg-turbo.
#pragma once

#include "platform/ui/Bitmap.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ui {

class JPEGCodec {
public:
    JPEGCodec() = delete;

    // Baseline JPEG at `quality` (1 to 100). JPEG keeps no alpha: the premultiplied colour is written, so a
    // translucent pixel comes out as if laid over black. A grey bitmap stays grey. Empty on failure.
    static std::vector<std::uint8_t> encode(const Bitmap& bitmap, int quality);
    // Any JPEG as an opaque RGBA8 bitmap. Broken or oversized data is logged with `source` and gives nothing.
    static std::optional<Bitmap> decode(std::span<const std::uint8_t> data, std::string_view source);
};

} // namespace ui
