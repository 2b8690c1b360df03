#include "translate/SVTranslateLanguageRows.h"

#include "platform/ui/ConstraintMaker.h"
#include "platform/ui/Image.h"
#include "settings/SVSettingStyle.h"

SVTranslateLanguageRows::SVTranslateLanguageRows(ui::View& panel, bool on, std::function<void(bool)> store,
                                                 Pick pickFrom, Pick pickTo)
    : titleLabel_(svsetting::addTitleLabel(panel)),
      switchBtn_(svsetting::addSwitch(panel, *titleLabel_, *titleLabel_)),
      fromLanguageBtn_(addPopUp(panel, std::move(pickFrom))),
      toLanguageBtn_(addPopUp(panel, std::move(pickTo))), changeLanguageBtn_(std::make_shared<SVButton>()) {
    // The click flipped the state before the action: the picture and the setting follow it.
    switchBtn_->setAction([store = std::move(store)](ui::Control& sender) {
        store(svsetting::settleSwitch(static_cast<ui::Button&>(sender)));
    });
    switchBtn_->setState(on ? ui::StateValue::On : ui::StateValue::Off);
    svsetting::settleSwitch(*switchBtn_);
    fromLanguageBtn_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(titleLabel_->leftAnchor()).offset(svsetting::kRowIndent);
        m.top().equalTo(titleLabel_->bottomAnchor()).offset(kPopUpTop);
        m.size().equalTo(svsetting::kPopUpSize);
    });
    toLanguageBtn_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(fromLanguageBtn_->rightAnchor()).offset(kPopUpGap);
        m.centerY().equalTo(fromLanguageBtn_->centerYAnchor());
        m.size().equalTo(svsetting::kPopUpSize);
    });
    changeLanguageBtn_->setTitle("");
    changeLanguageBtn_->setImagePosition(ui::Button::ImagePosition::ImageOnly);
    changeLanguageBtn_->setImage(ui::Image::named(kSwapImage));
    panel.addSubview(changeLanguageBtn_);
    changeLanguageBtn_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(fromLanguageBtn_->rightAnchor());
        m.right().equalTo(toLanguageBtn_->leftAnchor());
        m.centerY().equalTo(toLanguageBtn_->centerYAnchor());
        m.height().equalTo(kSwapHeight);
    });
}

std::shared_ptr<SVPopUpButton> SVTranslateLanguageRows::addPopUp(ui::View& panel, Pick pick) {
    auto popUp = std::make_shared<SVPopUpButton>();
    popUp->setSelectBlock(std::move(pick));
    panel.addSubview(popUp);
    return popUp;
}

void SVTranslateLanguageRows::reload(SVPopUpButton& popUp, std::vector<std::string> items,
                                     std::uint64_t index) {
    popUp.setItemsArr(std::move(items));
    popUp.setSelectIndex(static_cast<std::int64_t>(index));
}
