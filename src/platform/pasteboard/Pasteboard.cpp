#include "platform/pasteboard/Pasteboard.h"

#include "platform/foundation/Log.h"

namespace platform {

std::size_t PasteboardSnapshot::size() const {
    std::size_t bytes = 0;
    for (const auto& [type, data] : formats)
        bytes += data.size();
    return bytes;
}

bool Pasteboard::setPNGImage(const std::vector<std::uint8_t>&) {
    Log::write("pasteboard: this pasteboard holds text only; the picture was not copied");
    return false;
}

PasteboardSnapshot Pasteboard::snapshot() {
    PasteboardSnapshot snapshot;
    if (auto text = firstString()) snapshot.formats.emplace_back(kTextFormat, std::move(*text));
    return snapshot;
}

bool Pasteboard::restore(const PasteboardSnapshot& snapshot) {
    clear();
    for (const auto& [type, data] : snapshot.formats)
        if (type == kTextFormat) return setString(data);
    return true;
}

} // namespace platform
