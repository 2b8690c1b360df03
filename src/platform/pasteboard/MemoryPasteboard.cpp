#include "platform/pasteboard/MemoryPasteboard.h"

#include "platform/foundation/Log.h"

namespace platform {

void MemoryPasteboard::clear() {
    text_.reset();
    png_.reset();
    ++changeCount_;
}

bool MemoryPasteboard::setString(const std::string& text) {
    if (refuseWrites_) {
        Log::write("pasteboard: the text could not be written");
        return false;
    }
    copyFromElsewhere(text);
    return true;
}

bool MemoryPasteboard::setPNGImage(const std::vector<std::uint8_t>& png) {
    if (refuseWrites_) {
        Log::write("pasteboard: the picture could not be written");
        return false;
    }
    text_.reset();
    png_ = png;
    ++changeCount_;
    return true;
}

void MemoryPasteboard::copyFromElsewhere(std::optional<std::string> text) {
    png_.reset();
    text_ = std::move(text);
    ++changeCount_;
}

} // namespace platform
