// Types one key on the computer: the key event asked for, then always a plain release of the same key,
// so no key is left down whatever the caller asked.
#pragma once

#include <cstdint>

// keyCode and flags are in the macOS virtual key space (9 = V, 0x100000 = Command).
void postKeyboardEvent(std::uint16_t keyCode, bool keyDown, std::uint64_t flags);
