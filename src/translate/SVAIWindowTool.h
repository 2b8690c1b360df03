// The facade of the AI assistant window, one for the process: shows and hides the window, preloads and
// reloads its page and hands questions to it. Callers never touch the window controller themselves.
#pragma once

#include <memory>
#include <string>

class SVAIWebWindowController;
class SVAIWindowController;

class SVAIWindowTool {
public:
    SVAIWindowTool();
    virtual ~SVAIWindowTool();
    static SVAIWindowTool& sharedInstance();

    // Activates the application and brings the window to the front with whatever its page view holds;
    // loads nothing.
    virtual void showInWindow();
    virtual void hiddenWindow();
    // Preload: the page is loaded anew (with the address chosen now) and the window ordered out, whether or
    // not it was shown; isShowAIWindow stays as it is.
    virtual void initSubViews();
    // Reloads the page; the window stays as it is.
    virtual void refresh();
    virtual void requestChatGPT(const std::string& question);

    // The window's controller, made (with its window) on first use.
    SVAIWebWindowController& webWindow();
    // The native chat window's controller, made on first use; nothing of the program opens it.
    SVAIWindowController& aiWindow();

private:
    std::unique_ptr<SVAIWebWindowController> webWindow_;
    std::unique_ptr<SVAIWindowController> aiWindow_;
};
