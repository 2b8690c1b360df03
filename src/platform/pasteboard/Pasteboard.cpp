#include "platform/pasteboard/Pasteboard.h"

#include "platform/foundation/Log.h"

namespace platform {

bool Pasteboard::setPNGImage(const std::vector<std::uint8_t>&) {
    Log::write("pasteboard: this pasteboard holds text only; the picture was not copied");
    return false;
}

} // namespace platform
