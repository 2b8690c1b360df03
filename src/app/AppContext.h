// The context of the running app: Qt's event loop and the Qt backend of the view toolkit (windows, tray,
// menus, dialogs, the clipboard), the settings file under the XDG config folder, the desktop keyring, the
// desktop's folders, the X11 input and pointer backends, the hidraw HID port, the HTTP transport and the
// sound server.
#pragma once

#include "platform/foundation/Context.h"
#include "platform/ui/qt/QtRunLoop.h"

#include <string>

class AppContext : public platform::Context {
public:
    // `desktopId`: the entry the desktop links the app's windows and activations to.
    explicit AppContext(const std::string& desktopId);
    static constexpr const char* kApplication = "sorvane";
    ui::qt::QtRunLoop& loop;

private:
    void installDesktopInput();
};
