// The shell with its own window, sidebar and status item on the headless toolkit: the recording test bed
// with the delegate's real operations, the event monitors faked, and launch() running both halves of
// start-up as the application does.
#pragma once

#include "platform/foundation/StringTables.h"
#include "platform/input/FakeEventMonitorPort.h"
#include "shell/ShellTestBed.h"
#include "shell/widgets/SVTabItem.h"

#include <memory>
#include <string>
#include <vector>

namespace shelltest {

struct MainWindowBed : ShellTestBed {
    platform::FakeEventMonitorPort& monitors =
        context.setService<platform::EventMonitorPort>(std::make_unique<platform::FakeEventMonitorPort>());

    MainWindowBed() { app.realShell = true; }

    void preferLanguage(std::string tag) {
        context.setShared<platform::StringTables>(
            std::make_unique<platform::StringTables>(std::vector<std::string>{std::move(tag)}));
    }
    void launch() {
        app.configData();
        app.configUI();
        ui.settle();
    }
    // Launched, with the window on screen to click in.
    void launchOnScreen() {
        launch();
        app.window()->makeKeyAndOrderFront();
        ui.settle();
    }
    std::vector<int> entryTags() const {
        std::vector<int> tags;
        for (const auto& item : app.btnArr())
            tags.push_back(static_cast<int>(item->tag()));
        return tags;
    }
    // The page pane's one visible page.
    int shownPage() {
        int shown = -1;
        for (int tag = 0; tag < AppDelegate::kPageCount; ++tag)
            if (!app.page(tag)->view()->isHidden()) shown = shown == -1 ? tag : -2;
        return shown;
    }
    SVTabItem& entry(int tag) {
        for (const auto& item : app.btnArr())
            if (item->tag() == tag) return *item;
        throw std::out_of_range("no sidebar entry");
    }
};

} // namespace shelltest
