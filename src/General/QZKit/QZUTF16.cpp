#include "General/QZKit/QZUTF16.h"

#include <algorithm>
#include <cstdint>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace {

constexpr char32_t replacement = 0xFFFD;

std::size_t unitsOf(const QZUTF16::Character& c) {
    return c.value > 0xFFFF ? 2 : 1;
}

} // namespace

QZUTF16::Character QZUTF16::decode(std::string_view text, std::size_t at) {
    // A character is at most four bytes, so a window of four keeps ICU's 32-bit indices safe on any size.
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data() + at);
    const auto window = static_cast<std::int32_t>(std::min<std::size_t>(text.size() - at, 4));
    std::int32_t i = 0;
    UChar32 c = 0;
    U8_NEXT(bytes, i, window, c);
    if (c < 0) return {at + static_cast<std::size_t>(i), replacement, false};
    return {at + static_cast<std::size_t>(i), static_cast<char32_t>(c), true};
}

bool QZUTF16::isValidUTF8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const Character c = decode(text, at);
        if (!c.wellFormed) return false;
        at = c.end;
    }
    return true;
}

std::size_t QZUTF16::length(std::string_view text) {
    return unitOffset(text, text.size());
}

std::u16string QZUTF16::toUnits(std::string_view text) {
    std::u16string units;
    units.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        const Character c = decode(text, at);
        if (c.value > 0xFFFF) {
            units.push_back(static_cast<char16_t>(U16_LEAD(c.value)));
            units.push_back(static_cast<char16_t>(U16_TRAIL(c.value)));
        } else {
            units.push_back(static_cast<char16_t>(c.value));
        }
        at = c.end;
    }
    return units;
}

std::string QZUTF16::fromUnits(std::u16string_view units) {
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        char32_t c = units[i];
        if (U16_IS_LEAD(c) && i + 1 < units.size() && U16_IS_TRAIL(units[i + 1])) {
            c = U16_GET_SUPPLEMENTARY(c, units[i + 1]);
            ++i;
        } else if (U16_IS_SURROGATE(c)) {
            c = replacement;
        }
        std::uint8_t bytes[4];
        std::int32_t n = 0;
        U8_APPEND_UNSAFE(bytes, n, c);
        text.append(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(n));
    }
    return text;
}

std::size_t QZUTF16::byteOffset(std::string_view text, std::size_t location) {
    std::size_t units = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        const Character c = decode(text, at);
        units += unitsOf(c);
        if (units > location) return at;
        at = c.end;
    }
    return text.size();
}

std::size_t QZUTF16::unitOffset(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t units = 0;
    for (std::size_t at = 0; at < offset;) {
        const Character c = decode(text, at);
        units += unitsOf(c);
        at = c.end;
    }
    return units;
}

std::string QZUTF16::substring(std::string_view text, std::size_t location, std::size_t length) {
    const std::size_t begin = byteOffset(text, location);
    const std::size_t end = byteOffset(text, location + std::min(length, SIZE_MAX - location));
    return std::string(text.substr(begin, end - begin));
}

std::optional<QZUTF16::Range> QZUTF16::rangeOf(std::string_view text, std::string_view part) {
    if (part.empty()) return std::nullopt;
    const std::size_t found = text.find(part);
    if (found == std::string_view::npos) return std::nullopt;
    return Range{unitOffset(text, found), length(part)};
}
