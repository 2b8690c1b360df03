// Names a chord of the macOS key space as the user presses it on this desktop ("Alt+S", "Ctrl+V"), for
// views that show a recorded shortcut.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

class KeyChordNames {
public:
    virtual ~KeyChordNames() = default;
    // Empty when the key has no counterpart on the desktop.
    virtual std::string chordText(std::uint16_t macKeyCode, std::uint64_t macFlags) const = 0;
};

} // namespace platform
