#include "account/SVUserInfoView.h"

#include "account/SVAccountStyle.h"
#include "platform/ui/ConstraintMaker.h"

namespace {
constexpr ui::Color kDimWhite{1, 1, 1, 0.8};
constexpr double kNickNameFont = 14;
constexpr double kModifyFont = 12;
constexpr double kCaptionFont = 10;
constexpr double kMinutesFont = 16;
constexpr double kRechargeFont = 10;
constexpr double kRechargeRadius = 9;
// The change-password title sits a little left of the nickname, so its text lines up with it.
constexpr double kModifyOutdent = 2;
} // namespace

std::shared_ptr<SVUserInfoView> SVUserInfoView::create() {
    auto view = std::make_shared<SVUserInfoView>();
    view->setWantsLayer(true);
    view->layer().setBackgroundColor(svaccount::kPanelBackground);
    view->layer().setCornerRadius(kCornerRadius);
    view->initUIData();
    return view;
}

void SVUserInfoView::configTitle() {
    nickNameLabel().setStringValue(svaccount::text("昵称"));
    modifyPasswordBtn().setTitle(svaccount::text("修改密码"));
    durtionTimeTipLabel().setStringValue(svaccount::text("可用时长(分钟):"));
    durtionTimeLabel().setStringValue(svaccount::text("1024"));
    rechargeBtn().setTitle(svaccount::text("充值"));
}

SVLabel& SVUserInfoView::nickNameLabel() {
    if (nickNameLabel_) return *nickNameLabel_;
    nickNameLabel_ = svaccount::makeLabel(kNickNameFont, ui::Color::white());
    addSubview(nickNameLabel_);
    nickNameLabel_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor()).offset(kLeft);
        m.top().equalTo(topAnchor()).offset(kTop);
        m.height().equalTo(kRowHeight);
    });
    return *nickNameLabel_;
}

SVButton& SVUserInfoView::modifyPasswordBtn() {
    if (modifyPasswordBtn_) return *modifyPasswordBtn_;
    modifyPasswordBtn_ = svaccount::makeButton(kModifyFont, kDimWhite);
    modifyPasswordBtn_->setAction([this](ui::Control&) { modifyPasswordBtnClicked(); });
    addSubview(modifyPasswordBtn_);
    const ui::View& nick = nickNameLabel();
    modifyPasswordBtn_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(nick.leftAnchor()).offset(-kModifyOutdent);
        m.bottom().equalTo(bottomAnchor()).offset(-kBottom);
        m.height().equalTo(kRowHeight);
    });
    return *modifyPasswordBtn_;
}

SVLabel& SVUserInfoView::durtionTimeTipLabel() {
    if (durtionTimeTipLabel_) return *durtionTimeTipLabel_;
    durtionTimeTipLabel_ = svaccount::makeLabel(kCaptionFont, kDimWhite);
    addSubview(durtionTimeTipLabel_);
    const ui::View& nick = nickNameLabel();
    durtionTimeTipLabel_->make([&](ui::ConstraintMaker& m) {
        m.right().equalTo(rightAnchor()).offset(-kCaptionRight);
        m.bottom().equalTo(nick.bottomAnchor());
        m.height().equalTo(kRowHeight);
    });
    return *durtionTimeTipLabel_;
}

SVLabel& SVUserInfoView::durtionTimeLabel() {
    if (durtionTimeLabel_) return *durtionTimeLabel_;
    durtionTimeLabel_ = svaccount::makeLabel(kMinutesFont, ui::Color::white(), svaccount::kBold);
    addSubview(durtionTimeLabel_);
    // Its constraints refer to the recharge button, which is made here on the first call.
    const ui::View& recharge = rechargeBtn();
    const ui::View& modify = modifyPasswordBtn();
    durtionTimeLabel_->make([&](ui::ConstraintMaker& m) {
        m.right().equalTo(recharge.leftAnchor()).offset(-kMinutesGap);
        m.bottom().equalTo(modify.bottomAnchor());
        m.height().equalTo(kRowHeight);
    });
    return *durtionTimeLabel_;
}

SVButton& SVUserInfoView::rechargeBtn() {
    if (rechargeBtn_) return *rechargeBtn_;
    rechargeBtn_ =
        svaccount::makeButton(kRechargeFont, ui::Color::white(), svaccount::kBlack, kRechargeRadius);
    rechargeBtn_->setAction([this](ui::Control&) { rechargeBtnClicked(); });
    addSubview(rechargeBtn_);
    // Centred on the minutes, which share the change-password button's bottom and height; tied to that
    // button, so the minutes and this button do not depend on each other.
    const ui::View& modify = modifyPasswordBtn();
    rechargeBtn_->make([&](ui::ConstraintMaker& m) {
        m.right().equalTo(rightAnchor()).offset(-kRechargeRight);
        m.centerY().equalTo(modify.centerYAnchor());
        m.size().equalTo(kRechargeSize);
    });
    return *rechargeBtn_;
}

void SVUserInfoView::modifyPasswordBtnClicked() {
    if (modifyPasswordBlock_) modifyPasswordBlock_();
}

void SVUserInfoView::rechargeBtnClicked() {
    if (rechargeBlock_) rechargeBlock_();
}
