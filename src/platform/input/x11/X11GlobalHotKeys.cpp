#include "platform/input/x11/X11GlobalHotKeys.h"

#include "platform/foundation/Log.h"
#include "platform/input/x11/KeyChordTable.h"

#include <X11/keysym.h>

namespace platform {

X11GlobalHotKeys::X11GlobalHotKeys(X11Connection& connection)
    : x_(connection), listener_(x_.listen([this](const XEvent& event) { onEvent(event); })) {}

X11GlobalHotKeys::~X11GlobalHotKeys() {
    x_.unlisten(listener_);
    for (const auto& [id, hotKey] : hotKeys_)
        ungrab(hotKey.grab);
    x_.flush();
}

unsigned X11GlobalHotKeys::maskOf(KeySym modifier) const {
    const KeyCode key = XKeysymToKeycode(x_.display(), modifier);
    if (key == 0) return 0;
    XModifierKeymap* map = XGetModifierMapping(x_.display());
    unsigned mask = 0;
    for (int bit = 0; bit < 8 && mask == 0; ++bit)
        for (int i = 0; i < map->max_keypermod; ++i)
            if (map->modifiermap[bit * map->max_keypermod + i] == key) mask = 1u << bit;
    XFreeModifiermap(map);
    return mask;
}

std::vector<unsigned> X11GlobalHotKeys::lockVariants() const {
    const unsigned numLock = maskOf(XK_Num_Lock);
    return {0, LockMask, numLock, LockMask | numLock};
}

HotKeyId X11GlobalHotKeys::registerHotKey(std::uint16_t macKeyCode, std::uint64_t macFlags,
                                          std::function<void()> onPress) {
    const std::string name =
        "hot key " + std::to_string(macKeyCode) + " (flags " + std::to_string(macFlags) + ")";
    const auto chord = KeyChordTable::translate(macKeyCode, macFlags);
    Grab grab{0, 0};
    if (chord) grab.key = XKeysymToKeycode(x_.display(), chord->key);
    for (KeySym modifier : chord ? chord->modifiers : std::vector<KeySym>{}) {
        const unsigned mask = maskOf(modifier);
        grab.modifiers |= mask;
        if (mask == 0) grab.key = 0;
    }
    if (grab.key == 0) {
        Log::write(name + " has no key on this keyboard; not registered");
        return 0;
    }
    for (const auto& [id, hotKey] : hotKeys_) {
        if (hotKey.grab == grab) {
            Log::write(name + " is already registered; not registered again");
            return 0;
        }
    }
    const int error = x_.trapErrors([&] {
        for (unsigned locks : lockVariants())
            XGrabKey(x_.display(), grab.key, grab.modifiers | locks, x_.root(), False, GrabModeAsync,
                     GrabModeAsync);
    });
    if (error != 0) {
        // Another client holds the chord (BadAccess); the variants we did get are given back.
        ungrab(grab);
        x_.flush();
        Log::write(name + " is taken by another application; not registered");
        return 0;
    }
    const HotKeyId id = next_++;
    hotKeys_[id] = HotKey{grab, std::move(onPress)};
    return id;
}

void X11GlobalHotKeys::unregisterHotKey(HotKeyId id) {
    auto it = hotKeys_.find(id);
    if (it == hotKeys_.end()) return;
    ungrab(it->second.grab);
    hotKeys_.erase(it);
    x_.flush();
}

void X11GlobalHotKeys::ungrab(const Grab& grab) {
    for (unsigned locks : lockVariants())
        XUngrabKey(x_.display(), grab.key, grab.modifiers | locks, x_.root());
}

void X11GlobalHotKeys::onEvent(const XEvent& event) {
    if (event.type != KeyPress && event.type != KeyRelease) return;
    const auto& key = event.xkey;
    if (key.window != x_.root()) return;
    unsigned locks = 0;
    for (unsigned variant : lockVariants())
        locks |= variant;
    const Grab pressed{static_cast<KeyCode>(key.keycode), key.state & ~locks & 0xff};
    for (auto& [id, hotKey] : hotKeys_) {
        if (!(hotKey.grab == pressed) && !(event.type == KeyRelease && hotKey.grab.key == pressed.key))
            continue;
        const bool wasDown = hotKey.down;
        hotKey.down = event.type == KeyPress;
        if (!hotKey.down || wasDown) return;
        // The callback may unregister this hot key, which destroys the stored function.
        auto onPress = hotKey.onPress;
        onPress();
        return;
    }
}

} // namespace platform
