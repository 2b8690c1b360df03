#include "account/SVModifyPasswordView.h"

#include "account/SVAccountStyle.h"
#include "core/HNLLocalizedString.h"
#include "platform/ui/ConstraintMaker.h"

namespace {
constexpr double kPromptFont = 12;
constexpr double kFieldFont = 14;
constexpr double kButtonFont = 12;
constexpr double kButtonRadius = 10;
constexpr std::array<const char*, SVModifyPasswordView::kFieldCount> kPrompts{
    "请输入原始密码", "请输入新密码", "请再次输入新密码"};
} // namespace

std::shared_ptr<SVModifyPasswordView> SVModifyPasswordView::create() {
    auto view = std::make_shared<SVModifyPasswordView>();
    view->initUIData();
    return view;
}

void SVModifyPasswordView::configTitle() {
    for (int i = 0; i < kFieldCount; ++i)
        tipLabel(i).setStringValue(HNLLocalizedString::hnlAppLocalizedString(kPrompts[i]));
    cancelBtn().setTitle(HNLLocalizedString::hnlAppLocalizedString("取消"));
    saveBtn().setTitle(HNLLocalizedString::hnlAppLocalizedString("保存"));
}

SVLabel& SVModifyPasswordView::tipLabel(int index) {
    auto& label = tipLabels_.at(index);
    if (label) return *label;
    label = svaccount::makeLabel(kPromptFont, svkit::kSecondaryText);
    addSubview(label);
    // Each prompt sits under the field before it; the first at the panel's top.
    const ui::View* above = index > 0 ? &textField(index - 1) : nullptr;
    label->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor());
        if (above)
            m.top().equalTo(above->bottomAnchor()).offset(kGap);
        else
            m.top().equalTo(topAnchor());
        m.height().equalTo(kPromptHeight);
    });
    return *label;
}

SVSecureTextField& SVModifyPasswordView::textField(int index) {
    auto& field = textFields_.at(index);
    if (field) return *field;
    field = std::make_shared<SVSecureTextField>();
    field->setFont(ui::Font::systemFont(kFieldFont));
    field->setTextColor(ui::Color::white());
    addSubview(field);
    const ui::View& prompt = tipLabel(index);
    field->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(prompt.leftAnchor());
        m.top().equalTo(prompt.bottomAnchor()).offset(kGap);
        m.size().equalTo(kFieldSize);
    });
    svaccount::addUnderline(*this, *field);
    return *field;
}

SVButton& SVModifyPasswordView::cancelBtn() {
    if (cancelBtn_) return *cancelBtn_;
    cancelBtn_ = svaccount::makeButton(kButtonFont, ui::Color::white(), svaccount::kBlack, kButtonRadius);
    cancelBtn_->setAction([this](ui::Control&) { cancelBtnClicked(); });
    addSubview(cancelBtn_);
    const ui::View& last = textField(kFieldCount - 1);
    cancelBtn_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(last.leftAnchor()).offset(kButtonLeft);
        m.top().equalTo(last.bottomAnchor()).offset(kButtonTop);
        m.size().equalTo(kButtonSize);
    });
    return *cancelBtn_;
}

SVButton& SVModifyPasswordView::saveBtn() {
    if (saveBtn_) return *saveBtn_;
    saveBtn_ = svaccount::makeButton(kButtonFont, ui::Color::white(), svaccount::kBlack, kButtonRadius);
    saveBtn_->setAction([this](ui::Control&) { saveBtnClicked(); });
    addSubview(saveBtn_);
    const ui::View& cancel = cancelBtn();
    saveBtn_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(cancel.rightAnchor()).offset(kButtonGap);
        m.centerY().equalTo(cancel.centerYAnchor());
        m.size().equalTo(kButtonSize);
    });
    return *saveBtn_;
}

void SVModifyPasswordView::cancelBtnClicked() {
    setHidden(true);
    if (cancelBlock_) cancelBlock_();
}

void SVModifyPasswordView::saveBtnClicked() {
    if (sureBlock_) sureBlock_();
}
