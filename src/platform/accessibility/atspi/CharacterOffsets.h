// AT-SPI counts text positions in characters (code points); the program counts UTF-16 units, as the rest of
// the program does. These convert between the two within one text.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

// The UTF-16 units of the first `characters` characters of the UTF-8 text (clamped to the text).
std::int64_t unitsForCharacters(std::string_view text, std::int64_t characters);
// The characters in the first `units` UTF-16 units; a position inside a surrogate pair goes back to the
// start of its character, and positions past the end give the character count.
std::int64_t charactersForUnits(std::string_view text, std::int64_t units);

} // namespace platform
