// Lengths, positions and ranges of UTF-8 text counted in UTF-16 code units, the way the server, the device
// and the pages count characters. An ill-formed byte sequence counts as one unit, as U+FFFD would.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

class QZUTF16 {
public:
    QZUTF16() = delete;

    // One character of UTF-8 text: where its bytes end and its code point (U+FFFD when ill-formed).
    struct Character {
        std::size_t end;
        char32_t value;
        bool wellFormed;
    };
    // The character whose bytes start at byte offset `at` (which must be below text.size()).
    static Character decode(std::string_view text, std::size_t at);

    static bool isValidUTF8(std::string_view text);
    static std::size_t length(std::string_view text);
    static std::u16string toUnits(std::string_view text);
    // Lone surrogates become U+FFFD.
    static std::string fromUnits(std::u16string_view units);

    // The byte offset of unit position `location`. A position inside a surrogate pair moves back to the
    // start of its character, so text is never cut in half; positions past the end give text.size().
    static std::size_t byteOffset(std::string_view text, std::size_t location);
    // The units before byte offset `offset` (clamped to the text).
    static std::size_t unitOffset(std::string_view text, std::size_t offset);
    // The units [location, location + length), both ends moved to character starts and clamped to the text.
    static std::string substring(std::string_view text, std::size_t location, std::size_t length);

    struct Range {
        std::size_t location;
        std::size_t length;
        bool operator==(const Range&) const = default;
    };
    // The first occurrence of `part` in units; none for an empty part or no occurrence.
    static std::optional<Range> rangeOf(std::string_view text, std::string_view part);
};
