#include "platform/pasteboard/MemoryPasteboard.h"

#include "platform/foundation/Log.h"

namespace platform {

void MemoryPasteboard::clear() {
    contents_ = {};
    ++changeCount_;
}

bool MemoryPasteboard::writable() const {
    if (refuseWrites_) Log::write("pasteboard: the desktop refused the write");
    return !refuseWrites_;
}

bool MemoryPasteboard::setString(const std::string& text) {
    if (!writable()) return false;
    copyFromElsewhere(text);
    return true;
}

bool MemoryPasteboard::restore(const PasteboardSnapshot& snapshot) {
    if (!writable()) return false;
    copyFromElsewhere(snapshot);
    return true;
}

bool MemoryPasteboard::setPNGImage(const std::vector<std::uint8_t>& png) {
    if (!writable()) return false;
    copyFromElsewhere(PasteboardSnapshot{{{kPNGFormat, std::string(png.begin(), png.end())}}});
    return true;
}

std::optional<std::vector<std::uint8_t>> MemoryPasteboard::pngImage() const {
    for (const auto& [type, data] : contents_.formats)
        if (type == kPNGFormat) return std::vector<std::uint8_t>(data.begin(), data.end());
    return std::nullopt;
}

std::optional<std::string> MemoryPasteboard::firstString() {
    for (const auto& [type, data] : contents_.formats)
        if (type == kTextFormat) return data;
    return std::nullopt;
}

void MemoryPasteboard::copyFromElsewhere(std::optional<std::string> text) {
    PasteboardSnapshot contents;
    if (text) contents.formats.emplace_back(kTextFormat, std::move(*text));
    copyFromElsewhere(std::move(contents));
}

void MemoryPasteboard::copyFromElsewhere(PasteboardSnapshot contents) {
    contents_ = std::move(contents);
    ++changeCount_;
}

} // namespace platform
