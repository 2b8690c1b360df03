// The panel that creates an account: account, verification code, password twice and the agreement box
// whose statement's two halves open the privacy policy and the user agreement. A registration signs the
// user in at once. The reset-password panel is this panel with another request.
#pragma once

#include "account/SVInputView.h"
#include "shell/widgets/SVBackGroundView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"

#include <memory>
#include <optional>

class RegisterView : public SVBackGroundView {
public:
    static constexpr double kStatementGap = 5;
    static constexpr double kStatementHeight = 15;
    static constexpr double kStatementFont = 10;
    static constexpr double kActionGap = 36;
    // The left link reaches this far past the statement's centre.
    static constexpr double kLinkSplit = 10;
    static constexpr const char* kLegalHostSetting = "SVLegalPageHost";
    static constexpr const char* kPrivacyPath = "/software/kelvora/explain/views/yszc.html";
    static constexpr const char* kAgreementPath = "/software/kelvora/explain/views/yhxy.html";

    // A white panel with the box off; the caller gives the frame.
    static std::shared_ptr<RegisterView> create();

    void configUI() override;
    void configTitle() override;

    void backBtnClicked();
    void checkBtnClicked(SVButton& sender);
    virtual void registerBtnClicked();
    // The left half of the statement: the privacy policy.
    void scanPrivacy();
    // The right half: the user agreement.
    void scanAgreement();
    // Asks the account service to send a code to the typed account.
    void getVerificationCode();

    SVInputView& accountInputView();
    SVInputView& codeInputView();
    SVInputView& passwordInputView();
    SVInputView& passwordConfirmInputView();
    SVButton& checkBtn();
    SVLabel& agreementLabel();
    SVButton& registerBtn();
    SVButton& backBtn();

protected:
    // The kind of code this panel asks for.
    virtual const char* codeType() const { return "REGISTER"; }
    // The first failed test of the form, shown as the error alert; false when the form passes.
    bool formFails(bool withAgreement);
    // "EMAIL" for an account with "@" anywhere in it, else "PHONE".
    static const char* accountType(const std::string& account);
    // The panel as the request callbacks hold it, so a reply after the panel went does nothing to it.
    std::weak_ptr<RegisterView> weakPanel();
    // Hides the box, the statement and its two links, for a panel that asks no agreement.
    void hideAgreement();

private:
    void openLegalPage(const char* path);

    std::shared_ptr<SVInputView> accountInputView_;
    std::shared_ptr<SVInputView> codeInputView_;
    std::shared_ptr<SVInputView> passwordInputView_;
    std::shared_ptr<SVInputView> passwordConfirmInputView_;
    std::shared_ptr<SVButton> checkBtn_;
    std::shared_ptr<SVLabel> agreementLabel_;
    std::shared_ptr<SVButton> registerBtn_;
    std::shared_ptr<SVButton> backBtn_;
    // The statement's two halves, held only to hide them with it.
    std::shared_ptr<SVButton> privacyLink_;
    std::shared_ptr<SVButton> agreementLink_;
};
