// Global hot keys: a key chord that calls back whichever application has the focus. Chords are in the
// macOS virtual key space; a backend grabs the matching keys of its desktop.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

using HotKeyId = std::uint64_t;

class GlobalHotKeys {
public:
    virtual ~GlobalHotKeys() = default;

    // Calls onPress on the main thread each time the chord is pressed (held keys do not repeat it).
    // Returns 0, after a log line, when the chord cannot be had: an unknown key, a chord this
    // process already holds, or one another application holds.
    virtual HotKeyId registerHotKey(std::uint16_t macKeyCode, std::uint64_t macFlags,
                                    std::function<void()> onPress) = 0;
    // Gives the chord back; unknown ids are ignored. Safe inside the hot key's own callback.
    virtual void unregisterHotKey(HotKeyId id) = 0;
};

} // namespace platform
