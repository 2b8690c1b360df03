// The AI window on the headless toolkit with the scripted web engine: the tips, the main window's opening
// and the desktop's address handler recorded, the own chat page at a test address.
#pragma once

#include "core/SVUserInfoData.h"
#include "platform/ui/headless/ScriptedWebEngine.h"
#include "platform/ui/headless/UiDriver.h"
#include "platform/workspace/RecordingWorkspace.h"
#include "shell/AppDelegate.h"
#include "shell/SVPopupWindowTool.h"
#include "shell/widgets/SVTextField.h"
#include "support/TestContext.h"
#include "translate/SVAIWebWindowController.h"
#include "translate/SVAIWindowTool.h"

#include <string>
#include <vector>

// Keeps each tip as one string, so a test can compare text and picture together: the text "Saved"
// with the image "ok" is stored as "Saved | ok".
struct RecordedTips : SVPopupWindowTool {
    void showTipMessage(const std::string& text, const std::string& imageName) override {
        tips.push_back(text + " | " + imageName);
    }
    std::vector<std::string> tips;
};

struct RecordedApp : AppDelegate {
    void openApp() override { ++openApps; }
    int openApps = 0;
};

// Members are built in the order they are declared and destroyed in reverse. The context therefore
// comes first, the recording doubles are installed in it next, and the window tool is fetched
// last, when the doubles are already in place. Moving a member can break this.
struct AIWindowTestBed {
    // Runs after all members are built, so the configuration and the user data can be set through
    // the context. A test starts with product code 100 and calls device() again for another one.
    AIWindowTestBed() {
        context.config().set("aiChatInternationalURL", "https://intl-chat.example");
        context.config().set("aiDevicePageHost", "www.own.example");
        device("100");
    }
    void device(const std::string& productCode) {
        SVUserInfoData::sharedInstance().setProductCode(productCode);
        SVUserInfoData::sharedInstance().setSno("SN1");
        SVUserInfoData::sharedInstance().setChatGPTURL("https://own.example/ai");
    }
    SVAIWebWindowController& controller() { return tool.webWindow(); }
    ui::headless::ScriptedWebEngine& engine() {
        // The static cast is unchecked: it holds only while the web view was made with the
        // scripted engine, which must stay so for each test using this bed.
        return static_cast<ui::headless::ScriptedWebEngine&>(controller().aiWebView()->engine());
    }
    std::vector<std::string> loadedURLs() {
        std::vector<std::string> urls;
        for (const auto& load : engine().loads())
            urls.push_back(load.url);
        return urls;
    }
    bool windowShown() { return controller().window()->isVisible(); }
    bool flag() { return app.isShowAIWindow(); }

    platform::TestContext context;
    ui::headless::UiDriver ui;
    // The context owns the double; the reference gives tests its recorded entries by the concrete
    // type.
    RecordedTips& tips = context.setShared<SVPopupWindowTool>(std::make_unique<RecordedTips>());
    RecordedApp& app = context.setShared<AppDelegate>(std::make_unique<RecordedApp>());
    platform::RecordingWorkspace& workspace =
        context.setService<platform::Workspace>(std::make_unique<platform::RecordingWorkspace>());
    SVAIWindowTool& tool = SVAIWindowTool::sharedInstance();
};
