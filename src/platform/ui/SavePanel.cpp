/*
 * Passes the panel to the dialog server and turns the path it answers with into a stored result
 * and a response, an empty path meaning Cancel.
 */
#include "platform/ui/SavePanel.h"

#include "platform/foundation/Context.h"
#include "platform/ui/DialogServer.h"

namespace ui {

void SavePanel::finish(std::vector<std::string> paths, const Completion& completion) {
    // Stored before the completion runs, so that it can already read path().
    paths_ = std::move(paths);
    if (completion) completion(paths_.empty() ? Response::Cancel : Response::OK);
}

void SavePanel::beginSheetModalForWindow(Window* window, Completion completion) {
    auto self = shared_from_this();
    platform::Context::current().service<DialogServer>().runSavePanel(
        *this, window, [self, completion](std::string path) {
            self->finish(path.empty() ? std::vector<std::string>{}
                                      : std::vector<std::string>{std::move(path)},
                         completion);
        });
}

} // namespace ui
