// The user's pointer on the test's X server through XTest, apart from the Qt headers that Xlib's macros
// would clash with: motion and left clicks at root coordinates (top-left origin).
#pragma once

#include "platform/foundation/Context.h"
#include "platform/runloop/RunLoop.h"

namespace pointertest {

// Installs the X11 global event monitors in the context, on a connection of their own watched by the
// context's loop; false when the display does not open.
bool installX11Monitors(platform::Context& context, platform::RunLoop& loop);

void movePointer(int x, int y);
void clickAt(int x, int y);

} // namespace pointertest
