#include "settings/VoiceBroadcastView.h"

#include "General/QZKit/QZMake.h"
#include "core/SVUserInfoData.h"
#include "settings/SVSettingStyle.h"

std::shared_ptr<VoiceBroadcastView> VoiceBroadcastView::create() {
    auto view = std::make_shared<VoiceBroadcastView>();
    view->configUI();
    view->configTitle();
    return view;
}

SVLabel& VoiceBroadcastView::titleLabel() {
    if (!titleLabel_) titleLabel_ = svsetting::addTitleLabel(*this);
    return *titleLabel_;
}

SVButton& VoiceBroadcastView::switchBtn() {
    if (switchBtn_) return *switchBtn_;
    const ui::View& title = titleLabel();
    switchBtn_ = svsetting::addSwitch(*this, title, title);
    switchBtn_->setAction(
        [this](ui::Control& sender) { switchBtnClicked(static_cast<ui::Button&>(sender)); });
    return *switchBtn_;
}

void VoiceBroadcastView::configUI() {
    auto& button = switchBtn();
    qz_setIsOn(button, SVUserInfoData::sharedInstance().voiceBroadcastSwitch());
    switchBtnClicked(button);
    viewHeight_ = kViewHeight;
}

void VoiceBroadcastView::configTitle() {
    titleLabel().setStringValue(svsetting::text("语音播报"));
}

void VoiceBroadcastView::switchBtnClicked(ui::Button& sender) {
    SVUserInfoData::sharedInstance().setVoiceBroadcastSwitch(svsetting::settleSwitch(sender));
}
