// Installs the Qt backend of the view toolkit into a context: the window server, the text measurer, the
// menus, the status area, the dialogs, the clipboard and the web views' engines (a module of the program's,
// loaded when the first web view is made), and names the desktop entry the windows belong to. The
// context's run loop must be a QtRunLoop, so the QApplication exists before any of them and outlives them
// all.
#pragma once

#include "platform/foundation/Context.h"

#include <string>

namespace ui::qt {

class QtWindowServer;

class QtBackend {
public:
    // `desktopId`: the desktop-file id without ".desktop"; empty leaves Qt's own guess.
    static QtWindowServer& install(platform::Context& context, const std::string& desktopId = {});
};

} // namespace ui::qt
