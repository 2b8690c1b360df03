// Numbers read from text the lenient way stored settings and server data expect: leading blanks skipped,
// an optional sign, the leading digits taken, anything after them ignored, out-of-range values saturated.
// Nothing here throws; text without digits reads as 0.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

std::int64_t integerValue(std::string_view text);
// The same for unsigned fields: a negative number reads as 0, and values saturate at the 64-bit maximum.
std::uint64_t unsignedIntegerValue(std::string_view text);
double doubleValue(std::string_view text);
// True when, after blanks, a sign and leading zeros, the text starts with Y, T (any case) or a digit 1-9:
// "YES", "true" and "1" read as true, "NO", "0" and "" as false.
bool boolValue(std::string_view text);

} // namespace platform
