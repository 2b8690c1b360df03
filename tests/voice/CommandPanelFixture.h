// What the tests of the command panels share: the command store against a local server with its tables
// in a real SQLite file, a main window on the headless toolkit that takes the panels and their sheets,
// fake global hot keys for the editor's recorder, and a tool manager that records the error alerts.
#pragma once

#include "core/SVToolManager.h"
#include "platform/input/FakeGlobalHotKeys.h"
#include "platform/ui/headless/UiDriver.h"
#include "shell/AppDelegate.h"
#include "voice/CommandStoreFixture.h"

#include <string>
#include <vector>

struct ErrorAlert {
    std::string message;
    std::string detail;
    bool operator==(const ErrorAlert&) const = default;
};

struct RecordingTools : SVToolManager {
    void showErrorMsg(const std::string& message, const std::string& domain) override {
        alerts.push_back({message, domain});
    }
    std::vector<ErrorAlert> alerts;
};

class CommandPanelFixture : public CommandStoreFixture {
protected:
    CommandPanelFixture() {
        context.setService<platform::GlobalHotKeys>(std::make_unique<platform::FakeGlobalHotKeys>());
        tools = &context.setShared<SVToolManager>(std::make_unique<RecordingTools>());
        window = std::make_shared<ui::Window>(ui::Rect{0, 0, 900, 600}, ui::Window::Titled);
        AppDelegate::sharedInstance().setWindow(window);
        ui.activate();
        window->makeKeyAndOrderFront();
    }

    // Puts the panel into the window's content, filling it.
    void place(const std::shared_ptr<ui::View>& panel) {
        window->contentView()->addSubview(panel);
        panel->make([&](ui::ConstraintMaker& m) { m.edges().equalTo(*window->contentView()); });
        ui.settle();
    }
    std::size_t requestsTo(const std::string& path) const {
        std::size_t count = 0;
        for (const auto& r : server.requests())
            count += r.path == "/api" + path;
        return count;
    }

    ui::headless::UiDriver ui;
    RecordingTools* tools = nullptr;
    std::shared_ptr<ui::Window> window;
};
