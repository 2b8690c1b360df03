// The popup facade: the short tip windows (a text and an icon such as "success_icon") that the device
// link and the pages show. For now the tip is written to the log; the tip window comes with the shell.
#pragma once

#include <string>

class SVPopupWindowTool {
public:
    virtual ~SVPopupWindowTool() = default;
    static SVPopupWindowTool& sharedInstance();

    // Shows the tip for 2.0 s; at once on the main thread, else posted to it. Any thread.
    virtual void showTipMessage(const std::string& text, const std::string& imageName);

protected:
    // Puts the tip on the screen; always on the main thread.
    virtual void presentTip(const std::string& text, const std::string& imageName);
};
