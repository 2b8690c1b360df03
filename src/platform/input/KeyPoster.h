// Posts synthetic key presses to whichever application has the keyboard focus, as if typed on a keyboard.
// Keys and flags are in the macOS virtual key space; a backend translates them to its desktop's keys.
#pragma once

#include <cstdint>

namespace platform {

class KeyPoster {
public:
    virtual ~KeyPoster() = default;

    // One key event: `down` presses macKeyCode, otherwise releases it. The modifiers in macFlags are
    // held exactly for this one event, whatever the user's keyboard holds.
    virtual void post(std::uint16_t macKeyCode, bool down, std::uint64_t macFlags) = 0;
};

} // namespace platform
