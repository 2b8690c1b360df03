#include "core/upperCharacterCode.h"

#include <unicode/unistr.h>

std::int64_t upperCharacterCode(const std::string& text) {
    icu::UnicodeString upper = icu::UnicodeString::fromUTF8(text);
    upper.toUpper();
    // Counted in UTF-16 units: a character outside the basic plane is two, and "ß" turns into "SS".
    return upper.length() == 1 ? upper.charAt(0) : 0;
}
