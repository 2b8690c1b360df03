// Installs the Qt backend of the view toolkit into a context: the window server, the text measurer, the
// menus, the status area, the dialogs, the clipboard and the web views' engines (a module beside the
// program, loaded when the first web view is made). The context's run loop must be a QtRunLoop, so
// the QApplication exists before any of them and outlives them all.
#pragma once

#include "platform/foundation/Context.h"

namespace ui::qt {

class QtWindowServer;

class QtBackend {
public:
    static QtWindowServer& install(platform::Context& context);
};

} // namespace ui::qt
