#include "account/SVLoginView.h"

#include "General/QZKit/NSImage+QZ.h"
#include "General/QZKit/QZAttributedString.h"
#include "account/SVAccountStyle.h"
#include "platform/foundation/Config.h"
#include "platform/foundation/Context.h"
#include "platform/ui/ConstraintMaker.h"
#include "shell/widgets/OnlyIntegerValueFormatter.h"

namespace {
constexpr double kModeFont = 15;
constexpr double kCaptionFont = 12;
constexpr double kFieldFont = 14;
constexpr double kCodeButtonFont = 13;
constexpr double kQRCornerRadius = 10;
} // namespace

std::shared_ptr<SVLoginView> SVLoginView::create() {
    auto view = std::make_shared<SVLoginView>();
    view->setWantsLayer(true);
    view->layer().setBackgroundColor(svaccount::kPanelBackground);
    view->configTitle();
    view->initUIData();
    return view;
}

void SVLoginView::configTitle() {
    verificationCodeBtn().setTitle(svaccount::text("验证码登录"));
    passwordBtn().setTitle(svaccount::text("密码登录"));
    phoneNumLabel().setStringValue(svaccount::text("手机号"));
    setPlaceholder(phoneNumTextField(), "请输入手机号");
    authCodeBtn().setTitle(svaccount::text("获取验证码"));
    // The second field's texts are the code mode's whatever the mode; a mode switch sets its own.
    authCodeLabel().setStringValue(svaccount::text("验证码"));
    setPlaceholder(authCodeTextField(), "请输入验证码");
    qrCodeLabel1().setStringValue(svaccount::text("扫一扫"));
    qrCodeLabel2().setStringValue(svaccount::text("立即登录"));
}

void SVLoginView::initUIData() {
    qrCodeView();
    const std::string address = platform::Context::current().config().value(kQRAddressSetting);
    qrCodeImageView().setImage(NSImageQZ::generatingTwoDimensionalCode(address, kCenterImage, kQRSize));
    changeLoginMode(verificationCodeBtn());
}

void SVLoginView::changeLoginMode(const ui::View& sender) {
    const bool code = &sender == verificationCodeBtn_.get();
    verificationCodeBtn().setTitleColor(code ? ui::Color::white() : svkit::kSecondaryText);
    passwordBtn().setTitleColor(code ? svkit::kSecondaryText : ui::Color::white());
    authCodeBtn().setHidden(!code);
    authCodeLabel().setStringValue(svaccount::text(code ? "验证码" : "密码"));
    SVMaskableTextField& field = authCodeTextField();
    setPlaceholder(field, code ? "请输入验证码" : "请输入密码");
    field.setFormatter(code ? std::make_shared<OnlyIntegerValueFormatter>() : nullptr);
    field.setMasked(!code);
    field.setStringValue("");
}

void SVLoginView::setPlaceholder(ui::TextField& field, const char* key) {
    field.setPlaceholderAttributedString(qz_mutableAttributedStringWithString(
        svaccount::text(key), phoneNumTextField().font(), svaccount::kLightText));
}

std::shared_ptr<SVButton> SVLoginView::makeModeButton() {
    auto button = svaccount::makeButton(kModeFont, svkit::kSecondaryText);
    button->setFont(ui::Font::systemFont(kModeFont, svaccount::kBold));
    button->setAction([this](ui::Control& sender) { changeLoginMode(sender); });
    addSubview(button);
    return button;
}

SVButton& SVLoginView::verificationCodeBtn() {
    if (verificationCodeBtn_) return *verificationCodeBtn_;
    verificationCodeBtn_ = makeModeButton();
    verificationCodeBtn_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor()).offset(kModeLeft);
        m.top().equalTo(topAnchor()).offset(kModeTop);
        m.height().equalTo(kModeHeight);
    });
    return *verificationCodeBtn_;
}

SVButton& SVLoginView::passwordBtn() {
    if (passwordBtn_) return *passwordBtn_;
    const ui::View& code = verificationCodeBtn();
    auto separator = std::make_shared<ui::View>();
    separator->setWantsLayer(true);
    separator->layer().setBackgroundColor(svkit::kSecondaryText);
    addSubview(separator);
    separator->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(code.rightAnchor()).offset(kSeparatorGap);
        m.centerY().equalTo(code.centerYAnchor());
        m.size().equalTo(kSeparatorSize);
    });
    passwordBtn_ = makeModeButton();
    passwordBtn_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(code.rightAnchor()).offset(kPasswordGap);
        m.centerY().equalTo(code.centerYAnchor());
        m.height().equalTo(kModeHeight);
    });
    return *passwordBtn_;
}

std::shared_ptr<SVLabel> SVLoginView::makeCaption(const ui::View& alignLeft, const ui::View& above) {
    auto label = svaccount::makeLabel(kCaptionFont, svkit::kSecondaryText);
    addSubview(label);
    label->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(alignLeft.leftAnchor());
        m.top().equalTo(above.bottomAnchor()).offset(kRowGap);
        m.height().equalTo(kCaptionHeight);
    });
    return label;
}

template <class Field> std::shared_ptr<Field> SVLoginView::makeField(const ui::View& caption) {
    auto field = std::make_shared<Field>();
    field->setFont(ui::Font::systemFont(kFieldFont));
    field->setTextColor(ui::Color::white());
    addSubview(field);
    field->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(caption.leftAnchor());
        m.top().equalTo(caption.bottomAnchor()).offset(kRowGap);
        m.size().equalTo(kFieldSize);
    });
    svaccount::addUnderline(*this, *field);
    return field;
}

SVLabel& SVLoginView::phoneNumLabel() {
    if (!phoneNumLabel_) phoneNumLabel_ = makeCaption(verificationCodeBtn(), verificationCodeBtn());
    return *phoneNumLabel_;
}

SVTextField& SVLoginView::phoneNumTextField() {
    if (!phoneNumTextField_) {
        phoneNumTextField_ = makeField<SVTextField>(phoneNumLabel());
        phoneNumTextField_->setFormatter(std::make_shared<OnlyIntegerValueFormatter>());
    }
    return *phoneNumTextField_;
}

SVButton& SVLoginView::authCodeBtn() {
    if (authCodeBtn_) return *authCodeBtn_;
    authCodeBtn_ = svaccount::makeButton(kCodeButtonFont, svaccount::kLightText);
    authCodeBtn_->setFont(ui::Font::systemFont(kCodeButtonFont, svaccount::kBold));
    authCodeBtn_->setAction([this](ui::Control&) { authCodeBtnClicked(); });
    addSubview(authCodeBtn_);
    const ui::View& phone = phoneNumTextField();
    authCodeBtn_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(phone.rightAnchor()).offset(kCodeButtonGap);
        m.centerY().equalTo(phone.centerYAnchor());
        m.size().equalTo(kCodeButtonSize);
    });
    return *authCodeBtn_;
}

SVLabel& SVLoginView::authCodeLabel() {
    if (!authCodeLabel_) authCodeLabel_ = makeCaption(verificationCodeBtn(), phoneNumTextField());
    return *authCodeLabel_;
}

SVMaskableTextField& SVLoginView::authCodeTextField() {
    if (!authCodeTextField_) authCodeTextField_ = makeField<SVMaskableTextField>(authCodeLabel());
    return *authCodeTextField_;
}

ui::View& SVLoginView::qrCodeView() {
    if (qrCodeView_) return *qrCodeView_;
    qrCodeView_ = std::make_shared<ui::View>();
    qrCodeView_->setWantsLayer(true);
    qrCodeView_->layer().setBackgroundColor(svaccount::kClear);
    qrCodeView_->layer().setCornerRadius(kQRCornerRadius);
    qrCodeView_->layer().setBorderWidth(1);
    qrCodeView_->layer().setBorderColor(svkit::kSecondaryText);
    addSubview(qrCodeView_);
    const ui::View& code = verificationCodeBtn();
    qrCodeView_->make([&](ui::ConstraintMaker& m) {
        m.top().equalTo(code.topAnchor());
        m.right().equalTo(rightAnchor()).offset(-kQRRight);
        m.size().equalTo(kQRFrameSize);
    });
    return *qrCodeView_;
}

ui::ImageView& SVLoginView::qrCodeImageView() {
    if (qrCodeImageView_) return *qrCodeImageView_;
    qrCodeImageView_ = std::make_shared<ui::ImageView>();
    qrCodeImageView_->setWantsLayer(true);
    qrCodeImageView_->layer().setBackgroundColor(ui::Color::white());
    ui::View& frame = qrCodeView();
    frame.addSubview(qrCodeImageView_);
    qrCodeImageView_->make([&](ui::ConstraintMaker& m) {
        m.top().equalTo(frame.topAnchor()).offset(kQRTop);
        m.centerX().equalTo(frame.centerXAnchor());
        m.size().equalTo(ui::Size{kQRSize, kQRSize});
    });
    return *qrCodeImageView_;
}

std::shared_ptr<SVLabel> SVLoginView::makeQRCaption(const ui::View& above) {
    auto label = svaccount::makeLabel(kCaptionFont, svkit::kSecondaryText);
    ui::View& frame = qrCodeView();
    frame.addSubview(label);
    label->make([&](ui::ConstraintMaker& m) {
        m.top().equalTo(above.bottomAnchor()).offset(kQRCaptionGap);
        m.centerX().equalTo(frame.centerXAnchor());
        m.height().equalTo(kQRCaptionHeight);
    });
    return label;
}

SVLabel& SVLoginView::qrCodeLabel1() {
    if (!qrCodeLabel1_) qrCodeLabel1_ = makeQRCaption(qrCodeImageView());
    return *qrCodeLabel1_;
}

SVLabel& SVLoginView::qrCodeLabel2() {
    if (!qrCodeLabel2_) qrCodeLabel2_ = makeQRCaption(qrCodeLabel1());
    return *qrCodeLabel2_;
}
