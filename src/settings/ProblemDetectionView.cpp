#include "settings/ProblemDetectionView.h"

#include "General/QZKit/QZMake.h"
#include "core/SVUserInfoData.h"
#include "settings/SVSettingStyle.h"

std::shared_ptr<ProblemDetectionView> ProblemDetectionView::create() {
    auto view = std::make_shared<ProblemDetectionView>();
    view->configData();
    view->configUI();
    view->configTitle();
    return view;
}

SVLabel& ProblemDetectionView::titleLabel() {
    if (!titleLabel_) titleLabel_ = svsetting::addTitleLabel(*this);
    return *titleLabel_;
}

SVButton& ProblemDetectionView::checkMicBtn() {
    if (checkMicBtn_) return *checkMicBtn_;
    checkMicBtn_ = svsetting::addSwitch(*this, titleLabel(), *functionLabel1_);
    checkMicBtn_->setAction(
        [this](ui::Control& sender) { checkMicBtnClicked(static_cast<ui::Button&>(sender)); });
    return *checkMicBtn_;
}

void ProblemDetectionView::configUI() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        auto label =
            svsetting::addRowLabel(*this, titleLabel(), titleLabel(),
                                   svsetting::kRowTop + svsetting::kRowPitch * static_cast<double>(i));
        label->setStringValue(svsetting::text(kRows[i]));
        if (i > 0) continue;
        functionLabel1_ = std::move(label);
        auto& button = checkMicBtn();
        qz_setIsOn(button, SVUserInfoData::sharedInstance().checkMicSwitch());
        checkMicBtnClicked(button);
    }
    viewHeight_ = kRowBlock * static_cast<double>(kRows.size() + 1);
}

void ProblemDetectionView::configTitle() {
    titleLabel().setStringValue(svsetting::text("问题检测"));
    functionLabel1_->setStringValue(svsetting::text(kRows[0]));
}

void ProblemDetectionView::checkMicBtnClicked(ui::Button& sender) {
    SVUserInfoData::sharedInstance().setCheckMicSwitch(svsetting::settleSwitch(sender));
}
