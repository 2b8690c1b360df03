// The panel that sets a new password for an account with a "RESET" verification code: the register
// panel's four fields without the agreement; after a reset it slides itself away, back to the sign-in
// panel.
#pragma once

#include "account/RegisterView.h"

class ForgetPasswordView : public RegisterView {
public:
    static constexpr double kActionGap = 28;

    static std::shared_ptr<ForgetPasswordView> create();

    void configTitle() override;
    void registerBtnClicked() override;

protected:
    const char* codeType() const override { return "RESET"; }
};
