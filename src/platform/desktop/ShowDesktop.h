// Shows the desktop by setting every window aside, and brings them back the second time: the desktop's
// own "show desktop" state, whoever set it last.
#pragma once

namespace platform {

class ShowDesktop {
public:
    virtual ~ShowDesktop() = default;

    // Turns the desktop's showing state to the opposite of what it is now.
    virtual void toggle() = 0;
};

} // namespace platform
