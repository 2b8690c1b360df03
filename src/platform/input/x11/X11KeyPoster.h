// Types synthetic keys on an X11 desktop through the XTest extension, after translating each chord
// through the key chord table into the keys of the current keyboard map.
#pragma once

#include "platform/input/KeyPoster.h"
#include "platform/x11/X11Connection.h"

#include <map>

namespace platform {

class X11KeyPoster : public KeyPoster {
public:
    explicit X11KeyPoster(X11Connection& connection);
    // Lets go of every key a caller pressed and never released, so nothing stays held after us.
    ~X11KeyPoster() override;

    // The modifiers are pressed just before the key event and released just after it, so no modifier
    // is ever left held; the key itself stays down until its release is posted. A release lets go of
    // the key its press went down on, whatever flags it carries: Command+Left presses Home, and the
    // plain release of Left that follows must release Home.
    void post(std::uint16_t macKeyCode, bool down, std::uint64_t macFlags) override;

private:
    void fake(KeyCode key, bool down);

    X11Connection& x_;
    bool available_ = false;
    // The desktop key each pressed macOS key went down on.
    std::map<std::uint16_t, KeyCode> held_;
};

} // namespace platform
