// Ends the desktop's launch feedback (the busy pointer, the task bar's "starting" entry) of a launch that
// handed over to the running app: that launch's program ends without a window, so the running app tells
// the desktop, with the X11 startup-notification "remove" message for the launch's DESKTOP_STARTUP_ID.
#pragma once

#include "platform/x11/X11Connection.h"

#include <string>

namespace platform {

class X11StartupNotification {
public:
    // Sends "remove: ID=<startupId>" to the root window; an empty id sends nothing.
    static void complete(X11Connection& connection, const std::string& startupId);
    // The message as the protocol spells it: the id quoted when it holds a blank, a quote or a backslash.
    static std::string removeMessage(const std::string& startupId);
};

} // namespace platform
