// The voice-translation panel: the source language, which is the dictation language itself, and the
// translation target, with an exchange button between them that does nothing. A show-source row is built
// and hidden at once; its switch stores nothing.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"
#include "shell/widgets/SVPopUpButton.h"

#include <memory>

class TranslateSettingView : public SVBaseView {
public:
    static constexpr double kViewHeight = 152;
    // The source pop-up 30 below the language row; the target 56 right of it, the exchange button between.
    static constexpr double kPopUpTop = 30;
    static constexpr double kPopUpGap = 56;
    static constexpr double kExchangeHeight = 30;
    static constexpr const char* kExchangeImage = "2_changeLanguage_icon";

    // Built whole, with its texts and observers; constraints want it owned first.
    static std::shared_ptr<TranslateSettingView> create();

    double viewHeight() const { return viewHeight_; }

    void configUI() override;
    void configTitle() override;
    void configData() override;
    void showSourceTextBtnClicked(ui::Button& sender);
    void changeLanguageBtnClicked() {}

    SVLabel& titleLabel() { return *titleLabel_; }
    SVLabel& functionLabel1() { return *functionLabel1_; }
    SVButton& showSourceTextBtn() { return *showSourceTextBtn_; }
    SVLabel& functionLabel2() { return *functionLabel2_; }
    SVPopUpButton& fromLanguageBtn() { return *fromLanguageBtn_; }
    SVPopUpButton& toLanguageBtn() { return *toLanguageBtn_; }
    SVButton& changeLanguageBtn() { return *changeLanguageBtn_; }

private:
    void makeLanguageButtons();

    double viewHeight_ = 0;
    std::shared_ptr<SVLabel> titleLabel_;
    std::shared_ptr<SVLabel> functionLabel1_;
    std::shared_ptr<SVButton> showSourceTextBtn_;
    std::shared_ptr<SVLabel> functionLabel2_;
    std::shared_ptr<SVPopUpButton> fromLanguageBtn_;
    std::shared_ptr<SVPopUpButton> toLanguageBtn_;
    std::shared_ptr<SVButton> changeLanguageBtn_;
    platform::ObserverBag observers_;
};
