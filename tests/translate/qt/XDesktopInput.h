// The desktop's input for the snipping's Qt tests, apart from the Qt headers that Xlib's macros would
// break: the X11 monitors and key grabs wired as the app wires them, and a look at the server's key grabs.
#pragma once

#include "platform/foundation/Context.h"
#include "platform/runloop/RunLoop.h"

namespace translatetest {

// One X connection watched by `loop` for the global hot keys and the event monitors, whose desktop events
// aimed at our windows go to the application's local monitors; false when the display does not open.
bool installDesktopInput(platform::Context& context, platform::RunLoop& loop);

// True when the unmodified Escape key is grabbed by another client; false when it is free (the trial grab
// is let go at once) or the display does not open.
bool escapeIsGrabbed();

} // namespace translatetest
