#include "platform/accessibility/atspi/CharacterOffsets.h"

namespace platform {

namespace {

// A byte that starts a character (not a continuation byte).
bool startsCharacter(unsigned char byte) {
    return (byte & 0xC0) != 0x80;
}

// Characters of four UTF-8 bytes lie beyond the basic plane and take a surrogate pair.
int unitsOf(unsigned char lead) {
    return lead >= 0xF0 ? 2 : 1;
}

} // namespace

std::int64_t unitsForCharacters(std::string_view text, std::int64_t characters) {
    std::int64_t units = 0;
    for (unsigned char byte : text) {
        if (!startsCharacter(byte)) continue;
        if (characters-- <= 0) break;
        units += unitsOf(byte);
    }
    return units;
}

std::int64_t charactersForUnits(std::string_view text, std::int64_t units) {
    std::int64_t characters = 0;
    for (unsigned char byte : text) {
        if (!startsCharacter(byte)) continue;
        units -= unitsOf(byte);
        if (units < 0) break;
        ++characters;
    }
    return characters;
}

} // namespace platform
