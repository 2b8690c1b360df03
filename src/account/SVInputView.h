// The one-line input of the account forms: a large text field over a thin grey underline with a small
// button at its right end, which clears the field (type 0), reveals and hides a password (type 1) or asks
// for a verification code and then counts down a minute before it can ask again (type 2).
#pragma once

#include "platform/runloop/Timer.h"
#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVSecureTextField.h"

#include <functional>
#include <memory>
#include <string>

class SVInputView : public SVBaseView {
public:
    enum InputType : unsigned { kPlain = 0, kSecure = 1, kVerifyCode = 2 };
    static constexpr double kFieldFont = 20;
    static constexpr double kButtonSize = 36;
    static constexpr double kEyeSize = 24;
    static constexpr double kCodeButtonHeight = 24;
    static constexpr double kCountdownSeconds = 60;
    static constexpr double kTickInterval = 1.0;

    // Stores the type and builds and shows the widgets for it; any other value is only stored.
    void setInputType(unsigned type);
    unsigned inputType() const { return inputType_; }

    // The text of whichever of the two fields shows.
    std::string stringValue() const;
    void setStringValue(const std::string& value);

    void rightBtnClicked(SVButton& sender);
    // Starts the countdown, once the owner's code request has been accepted.
    void getVerificationCode();
    void startTimer();
    void invalidateTimer() { timer_.invalidate(); }
    // One countdown tick.
    void showRightBtnState();

    void setGetVerifyCodeBlock(std::function<void()> block) { getVerifyCodeBlock_ = std::move(block); }
    std::int64_t countNum() const { return countNum_; }
    bool isCountingDown() const { return timer_.isValid(); }

    SVTextField& textField();
    SVSecureTextField& secureTextField();
    SVButton& rightBtn();

private:
    // Which of the two text fields shows; only a type-1 field with its password hidden shows the secure one.
    bool showsSecureField() const;
    void reveal(bool revealed);

    std::shared_ptr<SVTextField> textField_;
    std::shared_ptr<SVSecureTextField> secureTextField_;
    std::shared_ptr<SVButton> rightBtn_;
    unsigned inputType_ = kPlain;
    std::function<void()> getVerifyCodeBlock_;
    // Dies with the field, so no tick reaches a field that is gone.
    platform::Timer timer_;
    std::int64_t countNum_ = 0;
};
