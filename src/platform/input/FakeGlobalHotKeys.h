// The hot keys of tests: registrations are kept in memory and `press` plays the user pressing a chord.
#pragma once

#include "platform/input/GlobalHotKeys.h"

#include <map>
#include <set>

namespace platform {

class FakeGlobalHotKeys : public GlobalHotKeys {
public:
    HotKeyId registerHotKey(std::uint16_t macKeyCode, std::uint64_t macFlags,
                            std::function<void()> onPress) override;
    void unregisterHotKey(HotKeyId id) override;

    // Chords another application holds: registering them fails.
    void takenElsewhere(std::uint16_t macKeyCode, std::uint64_t macFlags);
    // The user presses the chord; returns whether a hot key took it.
    bool press(std::uint16_t macKeyCode, std::uint64_t macFlags);
    std::size_t count() const { return hotKeys_.size(); }

private:
    using Chord = std::pair<std::uint16_t, std::uint64_t>;
    struct HotKey {
        Chord chord;
        std::function<void()> onPress;
    };
    std::map<HotKeyId, HotKey> hotKeys_;
    std::set<Chord> taken_;
    HotKeyId next_ = 1;
};

} // namespace platform
