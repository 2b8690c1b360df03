#include "settings/SVTitledPopUpView.h"

#include "platform/ui/ConstraintMaker.h"
#include "settings/SVSettingStyle.h"

void SVTitledPopUpView::init() {
    configUI();
    configTitle();
}

SVLabel& SVTitledPopUpView::titleLabel() {
    if (!titleLabel_) titleLabel_ = svsetting::addTitleLabel(*this);
    return *titleLabel_;
}

SVPopUpButton& SVTitledPopUpView::popUpButton() {
    if (popUpButton_) return *popUpButton_;
    popUpButton_ = std::make_shared<SVPopUpButton>();
    addSubview(popUpButton_);
    const ui::View& title = titleLabel();
    popUpButton_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(title.leftAnchor()).offset(kPopUpIndent);
        m.top().equalTo(title.bottomAnchor()).offset(kPopUpTop);
        m.size().equalTo(svsetting::kPopUpSize);
    });
    return *popUpButton_;
}

void SVTitledPopUpView::configUI() {
    auto& popUp = popUpButton();
    popUp.setItemsArr(names());
    popUp.setSelectIndex(static_cast<std::int64_t>(chosenIndex()));
    popUp.setSelectBlock([this](std::int64_t index) { picked(index); });
    viewHeight_ = kViewHeight;
}

void SVTitledPopUpView::configTitle() {
    titleLabel().setStringValue(svsetting::text(titleKey()));
    popUpButton().setItemsArr(names());
}
