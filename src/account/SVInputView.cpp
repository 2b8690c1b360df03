#include "account/SVInputView.h"

#include "General/QZKit/QZMake.h"
#include "account/SVAccountStyle.h"
#include "platform/foundation/Context.h"
#include "platform/ui/ConstraintMaker.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Window.h"

namespace {
constexpr ui::Color kFieldText = svkit::rgb(116, 116, 116);
constexpr const char* kSendCode = "发送验证码";

// No bezel: the underline alone marks the field.
template <class Field> void styleField(Field& field) {
    field.setBezeled(false);
    field.setFont(ui::Font::systemFont(SVInputView::kFieldFont));
    field.setTextColor(kFieldText);
}
} // namespace

void SVInputView::setInputType(unsigned type) {
    inputType_ = type;
    switch (type) {
    case kPlain:
        secureTextField().setHidden(true);
        textField().setHidden(false);
        rightBtn().setImage(ui::Image::named("6_close_icon"));
        rightBtn().update([](ui::ConstraintMaker& m) {
            m.size().equalTo(ui::Size{kButtonSize, kButtonSize});
        });
        break;
    case kSecure:
        textField().setHidden(true);
        secureTextField().setHidden(false);
        rightBtn().setImage(ui::Image::named("6_eye_nor_icon"));
        rightBtn().update([](ui::ConstraintMaker& m) { m.size().equalTo(ui::Size{kEyeSize, kEyeSize}); });
        break;
    case kVerifyCode: {
        secureTextField().setHidden(true);
        textField().setHidden(false);
        SVButton& button = rightBtn();
        button.setTitle(svaccount::text(kSendCode));
        button.setTitleColor(svkit::kTeal);
        const ui::View& field = textField();
        button.remake([&](ui::ConstraintMaker& m) {
            m.right().equalTo(rightAnchor());
            m.centerY().equalTo(field.centerYAnchor());
            m.height().equalTo(kCodeButtonHeight);
            m.width().greaterThanOrEqualTo(0);
        });
        break;
    }
    default:
        break;
    }
}

bool SVInputView::showsSecureField() const {
    return inputType_ == kSecure && !(rightBtn_ && qz_isOn(*rightBtn_));
}

std::string SVInputView::stringValue() const {
    const ui::TextField* field =
        showsSecureField() ? static_cast<const ui::TextField*>(secureTextField_.get()) : textField_.get();
    return field ? field->stringValue() : std::string();
}

void SVInputView::setStringValue(const std::string& value) {
    if (showsSecureField())
        secureTextField().setStringValue(value);
    else
        textField().setStringValue(value);
}

void SVInputView::rightBtnClicked(SVButton& sender) {
    switch (inputType_) {
    case kPlain:
        textField().setStringValue("");
        break;
    case kSecure:
        reveal(qz_isOn(sender));
        break;
    case kVerifyCode:
        if (getVerifyCodeBlock_) getVerifyCodeBlock_();
        break;
    default:
        break;
    }
}

// The text moves into the field that shows, so switching never loses what was typed.
void SVInputView::reveal(bool revealed) {
    ui::TextField& from = revealed ? static_cast<ui::TextField&>(secureTextField()) : textField();
    ui::TextField& to = revealed ? static_cast<ui::TextField&>(textField()) : secureTextField();
    from.setHidden(true);
    to.setHidden(false);
    to.setStringValue(from.stringValue());
    if (ui::Window* window = this->window()) window->makeFirstResponder(&to);
    rightBtn().setImage(ui::Image::named(revealed ? "6_eye_sel_icon" : "6_eye_nor_icon"));
}

void SVInputView::getVerificationCode() {
    rightBtn().setEnabled(false);
    countNum_ = static_cast<std::int64_t>(kCountdownSeconds);
    startTimer();
}

void SVInputView::startTimer() {
    invalidateTimer();
    timer_.repeat(platform::Context::current().runLoop(), kTickInterval, [this] { showRightBtnState(); });
}

void SVInputView::showRightBtnState() {
    --countNum_;
    if (countNum_ < 1) {
        invalidateTimer();
        rightBtn().setEnabled(true);
        rightBtn().setTitle(svaccount::text(kSendCode));
        return;
    }
    rightBtn().setTitle(std::to_string(countNum_) + svaccount::text("s后重新获取"));
}

SVTextField& SVInputView::textField() {
    if (textField_) return *textField_;
    textField_ = std::make_shared<SVTextField>();
    styleField(*textField_);
    addSubview(textField_);
    auto underline = std::make_shared<ui::ImageView>();
    underline->setWantsLayer(true);
    underline->layer().setBackgroundColor(svkit::kSecondaryText);
    addSubview(underline);
    underline->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor());
        m.right().equalTo(rightAnchor());
        m.bottom().equalTo(bottomAnchor());
        m.height().equalTo(1);
    });
    const ui::View& button = rightBtn();
    textField_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor());
        m.top().equalTo(topAnchor());
        m.right().equalTo(button.leftAnchor());
        m.bottom().equalTo(bottomAnchor()).offset(-1);
    });
    return *textField_;
}

SVSecureTextField& SVInputView::secureTextField() {
    if (secureTextField_) return *secureTextField_;
    secureTextField_ = std::make_shared<SVSecureTextField>();
    styleField(*secureTextField_);
    addSubview(secureTextField_);
    const ui::View& field = textField();
    secureTextField_->make([&](ui::ConstraintMaker& m) { m.edges().equalTo(field); });
    return *secureTextField_;
}

// The button is placed against the plain field's centre, which in turn ends at the button's left edge; the
// button exists first so the field can refer to it, and is centred once the field exists.
SVButton& SVInputView::rightBtn() {
    if (rightBtn_) return *rightBtn_;
    rightBtn_ = std::make_shared<SVButton>();
    rightBtn_->setAction([this](ui::Control& sender) { rightBtnClicked(static_cast<SVButton&>(sender)); });
    addSubview(rightBtn_);
    rightBtn_->make([&](ui::ConstraintMaker& m) {
        m.right().equalTo(rightAnchor());
        m.size().equalTo(ui::Size{kButtonSize, kButtonSize});
    });
    const ui::View& field = textField();
    rightBtn_->update([&](ui::ConstraintMaker& m) { m.centerY().equalTo(field.centerYAnchor()); });
    return *rightBtn_;
}
