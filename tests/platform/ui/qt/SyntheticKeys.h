// Types one key chord on the test's X server through the X11 key backend, as another program's user would.
// Kept apart from the toolkit's headers, which Xlib's macros would break.
#pragma once

#include "platform/runloop/RunLoop.h"

#include <cstdint>

namespace ui::qt::testing {

// False when no connection to the X server could be opened.
bool typeChord(platform::RunLoop& loop, std::uint16_t macKeyCode, std::uint64_t macFlags);

} // namespace ui::qt::testing
