// The one table that turns a key chord of the macOS virtual key space into the chord a Linux desktop
// understands for the same action: Command+V becomes Control+V, Command+Tab Alt+Tab, Command+Left Home.
#pragma once

#include "platform/x11/Xlib.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace platform {

struct XChord {
    KeySym key;
    // Modifier keys to hold around the key, in the order they are pressed.
    std::vector<KeySym> modifiers;
    bool operator==(const XChord&) const = default;
};

class KeyChordTable {
public:
    // None when the key code has no counterpart here. Flags other than the four modifiers are ignored.
    static std::optional<XChord> translate(std::uint16_t macKeyCode, std::uint64_t macFlags);
    // The other way, for keys seen on the desktop: the macOS key code of a key symbol, none when it has none.
    static std::optional<std::uint16_t> macKeyCode(KeySym key);
};

} // namespace platform
