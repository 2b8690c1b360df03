#include "platform/input/FakeGlobalHotKeys.h"

#include "platform/foundation/Log.h"
#include "platform/input/MacKeySpace.h"

namespace platform {
namespace {
// Only the modifier bits tell chords apart; the no-modifier marker and device bits do not.
std::uint64_t chordFlags(std::uint64_t macFlags) {
    return macFlags & macflag::Modifiers;
}
} // namespace

HotKeyId FakeGlobalHotKeys::registerHotKey(std::uint16_t macKeyCode, std::uint64_t macFlags,
                                           std::function<void()> onPress) {
    const Chord chord{macKeyCode, chordFlags(macFlags)};
    bool held = taken_.count(chord) != 0;
    for (const auto& [id, hotKey] : hotKeys_)
        held = held || hotKey.chord == chord;
    if (held) {
        Log::write("hot key " + std::to_string(macKeyCode) + " is already taken; not registered");
        return 0;
    }
    const HotKeyId id = next_++;
    hotKeys_[id] = HotKey{chord, std::move(onPress)};
    return id;
}

void FakeGlobalHotKeys::unregisterHotKey(HotKeyId id) {
    hotKeys_.erase(id);
}

void FakeGlobalHotKeys::takenElsewhere(std::uint16_t macKeyCode, std::uint64_t macFlags) {
    taken_.insert({macKeyCode, chordFlags(macFlags)});
}

bool FakeGlobalHotKeys::press(std::uint16_t macKeyCode, std::uint64_t macFlags) {
    const Chord chord{macKeyCode, chordFlags(macFlags)};
    for (const auto& [id, hotKey] : hotKeys_) {
        if (hotKey.chord != chord) continue;
        // The callback may unregister itself, which destroys the stored function.
        auto onPress = hotKey.onPress;
        onPress();
        return true;
    }
    return false;
}

} // namespace platform
