#include "translate/SVTranslateLanguageRows.h"

#include "settings/SVSettingStyle.h"

SVTranslateLanguageRows::SVTranslateLanguageRows(ui::View& panel, bool on, std::function<void(bool)> store,
                                                 Pick pickFrom, Pick pickTo)
    : titleLabel_(svsetting::addTitleLabel(panel)),
      switchBtn_(svsetting::addSwitch(panel, *titleLabel_, *titleLabel_)),
      languages_(panel, *titleLabel_, svsetting::kRowIndent, *titleLabel_, std::move(pickFrom),
                 std::move(pickTo)) {
    // The click flipped the state before the action: the picture and the setting follow it.
    switchBtn_->setAction([store = std::move(store)](ui::Control& sender) {
        store(svsetting::settleSwitch(static_cast<ui::Button&>(sender)));
    });
    switchBtn_->setState(on ? ui::StateValue::On : ui::StateValue::Off);
    svsetting::settleSwitch(*switchBtn_);
}

void SVTranslateLanguageRows::reload(SVPopUpButton& popUp, std::vector<std::string> items,
                                     std::uint64_t index) {
    popUp.setItemsArr(std::move(items));
    popUp.setSelectIndex(static_cast<std::int64_t>(index));
}
