// The X11 global event monitors for the pointer's Qt tests, apart from the Qt headers that Xlib's macros
// would clash with.
#pragma once

#include "platform/foundation/Context.h"
#include "platform/runloop/RunLoop.h"

namespace pointertest {

// Installs the X11 global event monitors in the context, on a connection of their own watched by the
// context's loop; false when the display does not open.
bool installX11Monitors(platform::Context& context, platform::RunLoop& loop);

} // namespace pointertest
