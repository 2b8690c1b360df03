// Show desktop on an X11 desktop through the window manager's EWMH state: the root window's
// _NET_SHOWING_DESKTOP says whether the desktop is shown, and a client message asks for the other state.
#pragma once

#include "platform/desktop/ShowDesktop.h"
#include "platform/x11/X11Connection.h"

namespace platform {

class X11ShowDesktop : public ShowDesktop {
public:
    explicit X11ShowDesktop(X11Connection& connection) : x_(connection) {}

    void toggle() override;

private:
    // The root property's value; false when the window manager has not set it.
    bool showing() const;

    X11Connection& x_;
};

} // namespace platform
