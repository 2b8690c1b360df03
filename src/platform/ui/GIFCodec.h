// GIF files to animations, through giflib: every frame is put together on the picture's canvas the way
// browsers show it (its disposal, its transparent colour, parts outside the canvas cut off), so each
// frame of the result is the whole picture at that moment.
#pragma once

#include "platform/ui/Image.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace ui {

class GIFCodec {
public:
    GIFCodec() = delete;

    struct Animation {
        Size size;
        std::vector<ImageFrame> frames;
    };

    // Browsers show a frame of a shorter delay this long, so a zero delay cannot make a player spin.
    static constexpr double kShortestDelay = 0.02;
    static constexpr double kDelayInsteadOfShort = 0.1;
    // More canvas pixels than this over all frames is no page picture; the frames before it are kept.
    static constexpr std::size_t kMaxTotalPixels = std::size_t{1} << 25;

    // The frames read before the data broke off or went wrong are kept (the rest logged with `source`);
    // a file without a single whole frame, or of an oversized canvas, gives nothing.
    static std::optional<Animation> decode(std::span<const std::uint8_t> data, std::string_view source);
};

} // namespace ui
