// The facade of the AI assistant window. For now it offers the reload that follows a new speech-chip
// token; the window, its page and the other operations come with the translation pages.
#pragma once

#include <string>

class SVAIWindowTool {
public:
    virtual ~SVAIWindowTool() = default;
    static SVAIWindowTool& sharedInstance();

    // Reloads the assistant page (whose address carries the token) in its window, which stays ordered out.
    // With no window built yet there is no page to reload.
    virtual void initSubViews() {}
    // Orders the assistant window out; with none built there is nothing to hide.
    virtual void hiddenWindow() {}
    // Activates the application and brings the assistant window to the front; with no window built yet
    // there is nothing to show.
    virtual void showInWindow() {}
    // Asks the assistant page the question; with no page built yet nobody hears it.
    virtual void requestChatGPT(const std::string& /*question*/) {}
};
