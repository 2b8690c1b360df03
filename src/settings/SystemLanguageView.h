// The UI-language panel of the software page: a pick changes the UI language, rebuilds the language
// manager's name lists and has every page re-localise.
#pragma once

#include "platform/ui/Button.h"
#include "settings/SVTitledPopUpView.h"

class SystemLanguageView : public SVTitledPopUpView {
public:
    // The product whose device reports stop forcing English once the user chose a language.
    static constexpr const char* kManualProduct = "114";
    static constexpr const char* kManualSelectKey = "isManualSelect_114";

    static std::shared_ptr<SystemLanguageView> create();

    SVPopUpButton& languageSettingBtn() { return popUpButton(); }
    // Shows the UI language in use: other parts of the program change it too (a device that forces
    // English), so the choice is read again at every re-localisation; an index the list lacks shows none.
    void configTitle() override;
    // An on/off image switch handler that no control of the panel uses.
    void switchBtnClicked(ui::Button& sender);

protected:
    const char* titleKey() const override { return "系统语言设置"; }
    std::vector<std::string> names() override;
    std::uint64_t chosenIndex() override;
    void picked(std::int64_t index) override;
};
