#include "platform/input/x11/X11KeyPoster.h"

#include "platform/foundation/Log.h"
#include "platform/input/x11/KeyChordTable.h"

#include <X11/extensions/XTest.h>
#include <algorithm>
#include <vector>

namespace platform {

X11KeyPoster::X11KeyPoster(X11Connection& connection) : x_(connection) {
    int event = 0, error = 0, major = 0, minor = 0;
    available_ = XTestQueryExtension(x_.display(), &event, &error, &major, &minor);
    if (!available_) Log::write("X11KeyPoster: the X server has no XTest extension; keys cannot be typed");
}

X11KeyPoster::~X11KeyPoster() {
    for (const auto& [macKey, key] : held_)
        fake(key, false);
    if (!held_.empty()) XFlush(x_.display());
}

void X11KeyPoster::post(std::uint16_t macKeyCode, bool down, std::uint64_t macFlags) {
    if (!available_) return;
    if (auto it = held_.find(macKeyCode); it != held_.end() && !down) {
        fake(it->second, false);
        held_.erase(it);
        x_.flush();
        return;
    }
    const auto chord = KeyChordTable::translate(macKeyCode, macFlags);
    if (!chord) {
        Log::write("X11KeyPoster: key code " + std::to_string(macKeyCode) + " has no key here; dropped");
        return;
    }
    Display* display = x_.display();
    const KeyCode key = XKeysymToKeycode(display, chord->key);
    std::vector<KeyCode> modifiers;
    for (KeySym modifier : chord->modifiers)
        modifiers.push_back(XKeysymToKeycode(display, modifier));
    if (key == 0 || std::find(modifiers.begin(), modifiers.end(), 0) != modifiers.end()) {
        Log::write("X11KeyPoster: the keyboard map has no key for key code " + std::to_string(macKeyCode) +
                   "; dropped");
        return;
    }
    for (KeyCode modifier : modifiers)
        fake(modifier, true);
    fake(key, down);
    for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it)
        fake(*it, false);
    if (down) held_[macKeyCode] = key;
    x_.flush();
}

void X11KeyPoster::fake(KeyCode key, bool down) {
    XTestFakeKeyEvent(x_.display(), key, down ? True : False, CurrentTime);
}

} // namespace platform
