// The context of the running app: the real run loop, the settings file under the XDG config folder,
// the desktop keyring, the desktop's folders, the X11 input, pointer and clipboard backends, the hidraw
// HID port, the HTTP transport and the sound server.
#pragma once

#include "platform/foundation/Context.h"
#include "platform/runloop/EventLoop.h"

class AppContext : public platform::Context {
public:
    AppContext();
    platform::EventLoop& loop;

private:
    void installDesktopInput();
};
