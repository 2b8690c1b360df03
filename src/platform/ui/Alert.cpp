#include "platform/ui/Alert.h"

#include "platform/foundation/Context.h"
#include "platform/ui/DialogServer.h"

namespace ui {

int Alert::addButtonWithTitle(std::string title) {
    buttons_.push_back(std::move(title));
    return kFirstButtonReturn + static_cast<int>(buttons_.size()) - 1;
}

void Alert::beginSheetModalForWindow(Window* window, Completion completion) {
    platform::Context::current().service<DialogServer>().runAlert(*this, window, [completion](int response) {
        if (completion) completion(response);
    });
}

} // namespace ui
