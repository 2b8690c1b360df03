// The person centre's change-password form: three masked fields under grey prompts, a cancel button that
// hides the form and a save button that only runs its block. What is typed stays until the user changes it.
#pragma once

#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"
#include "shell/widgets/SVSecureTextField.h"

#include <array>
#include <functional>

class SVModifyPasswordView : public SVBaseView {
public:
    static constexpr int kFieldCount = 3;
    static constexpr double kPromptHeight = 14;
    static constexpr double kGap = 30;
    static constexpr ui::Size kFieldSize{140, 20};
    static constexpr double kButtonLeft = 10;
    static constexpr double kButtonTop = 15;
    static constexpr ui::Size kButtonSize{80, 20};
    static constexpr double kButtonGap = 50;

    // The widgets are constrained to the panel, so it is made in a shared pointer first.
    static std::shared_ptr<SVModifyPasswordView> create();

    void initUIData() { configTitle(); }
    void configTitle() override;

    // The prompts and fields by position, 0 for the current password.
    SVLabel& tipLabel(int index);
    SVSecureTextField& textField(int index);
    SVButton& cancelBtn();
    SVButton& saveBtn();
    void setCancelBlock(std::function<void()> block) { cancelBlock_ = std::move(block); }
    void setSureBlock(std::function<void()> block) { sureBlock_ = std::move(block); }
    void cancelBtnClicked();
    void saveBtnClicked();

private:
    std::array<std::shared_ptr<SVLabel>, kFieldCount> tipLabels_;
    std::array<std::shared_ptr<SVSecureTextField>, kFieldCount> textFields_;
    std::shared_ptr<SVButton> cancelBtn_;
    std::shared_ptr<SVButton> saveBtn_;
    std::function<void()> cancelBlock_;
    std::function<void()> sureBlock_;
};
