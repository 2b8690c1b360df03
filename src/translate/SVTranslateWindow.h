// The floating window that shows a translation under its source, 20 pt inside the right edge of the
// screen the user works on, growing upward from 100 pt above its bottom. Made once by the popup facade and
// kept; it floats above every window and never takes the keyboard focus.
#pragma once

#include "platform/ui/Window.h"
#include "shell/widgets/SVButton.h"
#include "translate/SVTranslateContentView.h"

#include <memory>
#include <string>

class SVTranslateWindow : public ui::Window {
public:
    static constexpr double kWidth = 320;
    static constexpr double kMinHeight = 100;
    static constexpr double kRightInset = 20;
    static constexpr double kCloseSize = 40;

    SVTranslateWindow();

    // Shows the window with the pop-up on the stored target language of the current translation kind.
    virtual void showInWindow();
    virtual void setFanText(const std::string& text);
    // An empty result keeps the result pane and the window's size as they were.
    virtual void setYiText(const std::string& text);
    virtual void dismissWindow();
    void closeBtnClicked() { dismissWindow(); }

    const std::string& fanText() const { return fanText_; }
    const std::string& yiText() const { return yiText_; }
    bool isShow() const { return isShow_; }
    SVTranslateContentView& popContentView() const { return *popContentView_; }
    // Made on first use, on the content's top right corner.
    SVButton& closeBtn();

private:
    void updateFrame();

    std::string fanText_;
    std::string yiText_;
    bool isShow_ = false;
    std::shared_ptr<SVTranslateContentView> popContentView_;
    std::shared_ptr<SVButton> closeBtn_;
};
