// Feeds arbitrary bytes to the GIF reader: nothing may read past the input, crash or hang, and an accepted
// picture has at least one frame, each the whole canvas, shown for at least the shortest delay.
#include "platform/foundation/Log.h"
#include "platform/ui/GIFCodec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::Log::setSink([](const std::string&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto gif = ui::GIFCodec::decode({data, size}, "fuzz");
    if (!gif) return 0;
    if (gif->frames.empty()) std::abort();
    for (const auto& frame : gif->frames) {
        if (!frame.bitmap || frame.bitmap->width() != gif->size.width ||
            frame.bitmap->height() != gif->size.height)
            std::abort();
        if (frame.duration < ui::GIFCodec::kShortestDelay) std::abort();
    }
    return 0;
}
