// PNG files to and from bitmaps, through libpng's simplified interface (no longjmp crosses our code).
#pragma once

#include "platform/ui/Bitmap.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ui {

class PNGCodec {
public:
    PNGCodec() = delete;

    // Eight bits a sample, straight alpha as PNG keeps it; a grey bitmap stays grey. Empty on failure.
    static std::vector<std::uint8_t> encode(const Bitmap& bitmap);
    // Any PNG as an RGBA8 bitmap. Broken or oversized data is logged with `source` (a path or a
    // description) and gives nothing.
    static std::optional<Bitmap> decode(std::span<const std::uint8_t> data, std::string_view source);
};

} // namespace ui
