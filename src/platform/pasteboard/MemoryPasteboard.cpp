#include "platform/pasteboard/MemoryPasteboard.h"

#include "platform/foundation/Log.h"

namespace platform {

void MemoryPasteboard::clear() {
    text_.reset();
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

void MemoryPasteboard::copyFromElsewhere(std::optional<std::string> text) {
    text_ = std::move(text);
    ++changeCount_;
}

} // namespace platform
