// The show-desktop port of tests (and of a session without an X display): counts the toggles asked for.
#pragma once

#include "platform/desktop/ShowDesktop.h"

namespace platform {

class RecordingShowDesktop : public ShowDesktop {
public:
    void toggle() override { ++toggles; }

    int toggles = 0;
};

} // namespace platform
