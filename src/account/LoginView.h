// The panel that signs the user in to the account service: account and password fields, the remember box
// with its caption, the forgot-password link and the sign-in, register and back buttons. A sign-in keeps
// the login record, saves the account and the password and posts "kLoginSuccessNotification"; the Mine
// page's header then takes the panel away.
#pragma once

#include "account/SVInputView.h"
#include "shell/widgets/SVBackGroundView.h"
#include "shell/widgets/SVButton.h"

#include <memory>
#include <nlohmann/json.hpp>

class LoginView : public SVBackGroundView {
public:
    static constexpr double kCaptionGap = 13;
    static constexpr double kLinkHeight = 20;
    static constexpr double kLinkFont = 16;
    static constexpr double kButtonGap = 40;
    static constexpr double kButtonOffset = 100;

    // A white panel with its form filled from the saved sign-in when the remember box is on; the caller
    // gives the frame.
    static std::shared_ptr<LoginView> create();

    void configUI() override;
    void configTitle() override;

    void backBtnClicked();
    // The box and its caption both come here; the sender's state after the click is the new one.
    void checkBtnClicked(SVButton& sender);
    void forgetPasswordBtnClicked();
    void loginBtnClicked();
    void registerBtnClicked();

    SVButton& backBtn();
    SVInputView& accountInputView();
    SVInputView& passwordInputView();
    SVButton& checkBtn();
    SVButton& rememberPasswordBtn();
    SVButton& forgetPasswordBtn();
    SVButton& loginBtn();
    SVButton& registerBtn();

private:
    void loginSucceeded(const nlohmann::ordered_json& data);

    std::shared_ptr<SVButton> backBtn_;
    std::shared_ptr<SVInputView> accountInputView_;
    std::shared_ptr<SVInputView> passwordInputView_;
    std::shared_ptr<SVButton> checkBtn_;
    std::shared_ptr<SVButton> rememberPasswordBtn_;
    std::shared_ptr<SVButton> forgetPasswordBtn_;
    std::shared_ptr<SVButton> loginBtn_;
    std::shared_ptr<SVButton> registerBtn_;
};
