#include "translate/SVAIWindowTool.h"

#include "platform/foundation/Context.h"
#include "platform/ui/Application.h"
#include "shell/AppDelegate.h"
#include "translate/SVAIWebWindowController.h"
#include "translate/SVAIWindowController.h"

SVAIWindowTool::SVAIWindowTool() = default;
SVAIWindowTool::~SVAIWindowTool() = default;

SVAIWindowTool& SVAIWindowTool::sharedInstance() {
    return platform::Context::current().shared<SVAIWindowTool>();
}

SVAIWebWindowController& SVAIWindowTool::webWindow() {
    if (!webWindow_) {
        webWindow_ = std::make_unique<SVAIWebWindowController>();
        webWindow_->window();
    }
    return *webWindow_;
}

SVAIWindowController& SVAIWindowTool::aiWindow() {
    if (!aiWindow_) {
        aiWindow_ = std::make_unique<SVAIWindowController>();
        aiWindow_->window();
    }
    return *aiWindow_;
}

void SVAIWindowTool::showInWindow() {
    ui::Application::shared().activateIgnoringOtherApps(true);
    webWindow().window()->makeKeyAndOrderFront();
    AppDelegate::sharedInstance().setIsShowAIWindow(true);
}

void SVAIWindowTool::hiddenWindow() {
    webWindow().window()->orderOut();
    AppDelegate::sharedInstance().setIsShowAIWindow(false);
}

void SVAIWindowTool::initSubViews() {
    auto& controller = webWindow();
    controller.setIsCompleteLoad(false);
    controller.initSubViews();
    controller.window()->orderOut();
}

void SVAIWindowTool::refresh() {
    webWindow().refresh();
}

void SVAIWindowTool::requestChatGPT(const std::string& question) {
    webWindow().requestChatGPT(question);
}
