#include "platform/ui/headless/HeadlessDialogServer.h"

#include "platform/ui/OpenPanel.h"

namespace ui::headless {

void HeadlessDialogServer::runAlert(const Alert& alert, Window* parent, std::function<void(int)> done) {
    std::vector<std::string> buttons = alert.buttonTitles();
    if (buttons.empty()) buttons.push_back("OK");
    alerts_.push_back(
        {alert.messageText(), alert.informativeText(), alert.alertStyle(), buttons, parent, std::move(done)});
}

void HeadlessDialogServer::runOpenPanel(const OpenPanel& panel, Window* parent,
                                        std::function<void(std::vector<std::string>)> done) {
    panels_.push_back({true, panel.canChooseFiles(), panel.canChooseDirectories(), panel.prompt(), parent,
                       std::move(done), panel.nameFieldStringValue()});
}

void HeadlessDialogServer::runSavePanel(const SavePanel& panel, Window* parent,
                                        std::function<void(std::string)> done) {
    panels_.push_back({false, true, false, panel.prompt(), parent,
                       [done = std::move(done)](std::vector<std::string> paths) {
                           done(paths.empty() ? std::string() : paths.front());
                       },
                       panel.nameFieldStringValue()});
}

bool HeadlessDialogServer::answerAlert(std::size_t index) {
    if (alerts_.empty() || index >= alerts_.front().buttons.size()) return false;
    ShownAlert shown = std::move(alerts_.front());
    alerts_.pop_front();
    shown.done(Alert::kFirstButtonReturn + static_cast<int>(index));
    return true;
}

bool HeadlessDialogServer::answerPanel(std::vector<std::string> paths) {
    if (panels_.empty()) return false;
    ShownPanel shown = std::move(panels_.front());
    panels_.pop_front();
    shown.done(std::move(paths));
    return true;
}

} // namespace ui::headless
