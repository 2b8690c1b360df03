// The floating window that shows a translation beside its source. For now it keeps the two texts and
// its place above every window; its panes, buttons and speech come with the translation pages.
#pragma once

#include "platform/ui/Window.h"

#include <string>

class SVTranslateWindow : public ui::Window {
public:
    static constexpr double kWidth = 320;
    static constexpr double kHeight = 140;

    SVTranslateWindow();

    // Shows the window 20 pt inside the right edge of the screen the user works on.
    virtual void showInWindow();
    virtual void setFanText(const std::string& text) { fanText_ = text; }
    virtual void setYiText(const std::string& text) { yiText_ = text; }
    virtual void dismissWindow() { orderOut(); }

    const std::string& fanText() const { return fanText_; }
    const std::string& yiText() const { return yiText_; }

private:
    std::string fanText_;
    std::string yiText_;
};
