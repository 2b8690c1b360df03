// The character code of a one-character text in upper case ("a" gives 65); 0 for any other text.
#pragma once

#include <cstdint>
#include <string>

std::int64_t upperCharacterCode(const std::string& text);
