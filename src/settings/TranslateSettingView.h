// The voice-translation panel: the source language, which is the dictation language itself, and the
// translation target, with an exchange button between them that does nothing. A show-source row is built
// and hidden at once; its switch stores nothing.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "settings/SVLanguagePopUpPair.h"
#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"
#include "shell/widgets/SVPopUpButton.h"

#include <memory>

class TranslateSettingView : public SVBaseView {
public:
    static constexpr double kViewHeight = 152;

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
    SVPopUpButton& fromLanguageBtn() { return *languages_->from; }
    SVPopUpButton& toLanguageBtn() { return *languages_->to; }
    SVButton& changeLanguageBtn() { return *languages_->swap; }

private:
    double viewHeight_ = 0;
    std::shared_ptr<SVLabel> titleLabel_;
    std::shared_ptr<SVLabel> functionLabel1_;
    std::shared_ptr<SVButton> showSourceTextBtn_;
    std::shared_ptr<SVLabel> functionLabel2_;
    // The source pop-up is the dictation language's, below the language row.
    std::unique_ptr<SVLanguagePopUpPair> languages_;
    platform::ObserverBag observers_;
};
