// The voice-input popup that floats over every program while the voice key is held: the recognised text,
// the translation during voice translation, 20 pt inside the right edge of the screen the user works on.
#pragma once

#include "platform/ui/Window.h"
#include "shell/SVPopContentView.h"
#include "shell/widgets/SVButton.h"

#include <atomic>
#include <cstdint>
#include <string>

class SVPopupWindow : public ui::Window {
public:
    static constexpr double kWidth = 320;
    static constexpr double kMinHeight = 140;
    static constexpr double kRightInset = 20;
    static constexpr double kCloseSize = 30;

    SVPopupWindow();

    void showSpeechView(const std::string& text, std::int64_t type);
    void showYiText(const std::string& text);
    void dismissSpeechView();
    // The close button's action: the running input is aborted, then the popup hidden.
    void closeBtnClicked();

    // Any thread.
    bool isShow() const { return isShow_.load(); }
    SVPopContentView& popContentView() const { return *popContentView_; }
    SVButton& closeBtn() const { return *closeBtn_; }

private:
    // The AI-assistant key on these models sends its text to the assistant window, not the popup.
    static bool sendsToAssistant();
    static ui::Rect popupFrame(double height);
    void addCloseButton();

    std::atomic<bool> isShow_ = false;
    std::shared_ptr<SVPopContentView> popContentView_;
    std::shared_ptr<SVButton> closeBtn_;
};
