// A sign-in panel for a phone number: two mode buttons (verification code, password) over the phone field
// and a second field whose caption, input rule and masking follow the mode, and a framed QR code to sign in
// by scanning. It is a view only; it sends nothing.
#pragma once

#include "account/SVMaskableTextField.h"
#include "platform/ui/ImageView.h"
#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"

class SVLoginView : public SVBaseView {
public:
    static constexpr double kModeLeft = 37;
    static constexpr double kModeTop = 57;
    static constexpr double kModeHeight = 18;
    static constexpr double kSeparatorGap = 10;
    static constexpr ui::Size kSeparatorSize{2, 15};
    static constexpr double kPasswordGap = 22;
    static constexpr double kRowGap = 30;
    static constexpr double kCaptionHeight = 14;
    static constexpr ui::Size kFieldSize{140, 20};
    static constexpr double kCodeButtonGap = 5;
    static constexpr ui::Size kCodeButtonSize{80, 20};
    static constexpr double kQRRight = 100;
    static constexpr ui::Size kQRFrameSize{140, 200};
    static constexpr double kQRTop = 20;
    static constexpr double kQRSize = 100;
    static constexpr double kQRCaptionGap = 10;
    static constexpr double kQRCaptionHeight = 15;
    static constexpr const char* kCenterImage = "Icon";
    static constexpr const char* kQRAddressSetting = "loginQRCodeURL";

    // The widgets are constrained to the panel, so it is made in a shared pointer first.
    static std::shared_ptr<SVLoginView> create();

    void configTitle() override;
    // Shows the QR code and switches to the verification-code mode.
    void initUIData();
    // The verification-code button picks that mode; any other sender the password mode. Either empties the
    // second field.
    void changeLoginMode(const ui::View& sender);
    // Asking for a code is not part of this panel yet.
    void authCodeBtnClicked() {}

    SVButton& verificationCodeBtn();
    SVButton& passwordBtn();
    SVLabel& phoneNumLabel();
    SVTextField& phoneNumTextField();
    SVButton& authCodeBtn();
    SVLabel& authCodeLabel();
    SVMaskableTextField& authCodeTextField();
    ui::View& qrCodeView();
    ui::ImageView& qrCodeImageView();
    SVLabel& qrCodeLabel1();
    SVLabel& qrCodeLabel2();

private:
    std::shared_ptr<SVButton> makeModeButton();
    std::shared_ptr<SVLabel> makeCaption(const ui::View& alignLeft, const ui::View& above);
    template <class Field> std::shared_ptr<Field> makeField(const ui::View& caption);
    std::shared_ptr<SVLabel> makeQRCaption(const ui::View& above);
    // The looked-up hint of `key` on `field`, light grey in the phone field's font, as both fields show it.
    void setPlaceholder(ui::TextField& field, const char* key);

    std::shared_ptr<SVButton> verificationCodeBtn_;
    std::shared_ptr<SVButton> passwordBtn_;
    std::shared_ptr<SVLabel> phoneNumLabel_;
    std::shared_ptr<SVTextField> phoneNumTextField_;
    std::shared_ptr<SVButton> authCodeBtn_;
    std::shared_ptr<SVLabel> authCodeLabel_;
    std::shared_ptr<SVMaskableTextField> authCodeTextField_;
    std::shared_ptr<ui::View> qrCodeView_;
    std::shared_ptr<ui::ImageView> qrCodeImageView_;
    std::shared_ptr<SVLabel> qrCodeLabel1_;
    std::shared_ptr<SVLabel> qrCodeLabel2_;
};
