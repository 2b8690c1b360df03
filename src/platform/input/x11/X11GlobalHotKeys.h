// Global hot keys on an X11 desktop: each chord is grabbed on the root window, so its presses come to
// us whichever window has the focus, with Caps Lock and Num Lock in any state.
#pragma once

#include "platform/input/GlobalHotKeys.h"
#include "platform/x11/X11Connection.h"

#include <map>

namespace platform {

class X11GlobalHotKeys : public GlobalHotKeys {
public:
    explicit X11GlobalHotKeys(X11Connection& connection);
    ~X11GlobalHotKeys() override;

    HotKeyId registerHotKey(std::uint16_t macKeyCode, std::uint64_t macFlags,
                            std::function<void()> onPress) override;
    void unregisterHotKey(HotKeyId id) override;

private:
    struct Grab {
        KeyCode key;
        unsigned modifiers;
        bool operator<(const Grab& other) const {
            return key != other.key ? key < other.key : modifiers < other.modifiers;
        }
        bool operator==(const Grab&) const = default;
    };
    struct HotKey {
        Grab grab;
        std::function<void()> onPress;
        bool down = false;
    };

    // The modifier mask bit that holds the key, 0 when none does.
    unsigned maskOf(KeySym modifier) const;
    // The lock masks a grab must also cover: none, Caps Lock, Num Lock, both.
    std::vector<unsigned> lockVariants() const;
    void ungrab(const Grab& grab);
    void onEvent(const XEvent& event);

    X11Connection& x_;
    X11Connection::ListenerId listener_;
    std::map<HotKeyId, HotKey> hotKeys_;
    HotKeyId next_ = 1;
};

} // namespace platform
