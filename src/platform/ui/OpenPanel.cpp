/*
 * Runs the open panel through the DialogServer; the callback holds a shared reference to the
 * panel, which must therefore be owned by a shared_ptr.
 */
#include "platform/ui/OpenPanel.h"

#include "platform/foundation/Context.h"
#include "platform/ui/DialogServer.h"

namespace ui {

void OpenPanel::beginSheetModalForWindow(Window* window, Completion completion) {
    auto self = std::static_pointer_cast<OpenPanel>(shared_from_this());
    platform::Context::current().service<DialogServer>().runOpenPanel(
        *this, window,
        [self, completion](std::vector<std::string> paths) { self->finish(std::move(paths), completion); });
}

} // namespace ui
