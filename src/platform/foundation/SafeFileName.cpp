#include "platform/foundation/SafeFileName.h"

#include "platform/foundation/Log.h"

namespace platform {

namespace {
constexpr std::size_t kNameMax = 255;

bool isContinuationByte(char c) {
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}
} // namespace

std::string safeBaseName(std::string_view name) {
    std::string clean;
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u < 0x20 || u == 0x7F) continue;
        // A separator of either platform starts the name afresh: only the last component survives.
        if (c == '/' || c == '\\') {
            clean.clear();
            continue;
        }
        clean += c;
    }
    const auto first = clean.find_first_not_of('.');
    clean = first == std::string::npos ? std::string() : clean.substr(first);
    if (clean.size() > kNameMax) {
        std::size_t end = kNameMax;
        while (end > 0 && isContinuationByte(clean[end]))
            --end;
        clean.resize(end);
    }
    if (clean.empty()) Log::write("file name from outside has no usable base name; dropped");
    return clean;
}

} // namespace platform
