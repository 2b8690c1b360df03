// The strip across the top of the person centre: the nickname and the available minutes (fixed texts for
// now), a change-password text button and a recharge button, both handing the click to their owner.
#pragma once

#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"

#include <functional>

class SVUserInfoView : public SVBaseView {
public:
    static constexpr double kCornerRadius = 10;
    static constexpr double kLeft = 20;
    static constexpr double kTop = 10;
    static constexpr double kBottom = 10;
    static constexpr double kRowHeight = 16;
    static constexpr double kCaptionRight = 30;
    static constexpr double kMinutesGap = 20;
    static constexpr double kRechargeRight = 15;
    static constexpr ui::Size kRechargeSize{50, 18};

    // The widgets are constrained to the strip, so it is made in a shared pointer first.
    static std::shared_ptr<SVUserInfoView> create();

    void initUIData() { configTitle(); }
    void configTitle() override;

    SVLabel& nickNameLabel();
    SVButton& modifyPasswordBtn();
    SVLabel& durtionTimeTipLabel();
    SVLabel& durtionTimeLabel();
    SVButton& rechargeBtn();
    void setModifyPasswordBlock(std::function<void()> block) { modifyPasswordBlock_ = std::move(block); }
    void setRechargeBlock(std::function<void()> block) { rechargeBlock_ = std::move(block); }
    void modifyPasswordBtnClicked();
    void rechargeBtnClicked();

private:
    std::shared_ptr<SVLabel> nickNameLabel_;
    std::shared_ptr<SVButton> modifyPasswordBtn_;
    std::shared_ptr<SVLabel> durtionTimeTipLabel_;
    std::shared_ptr<SVLabel> durtionTimeLabel_;
    std::shared_ptr<SVButton> rechargeBtn_;
    std::function<void()> modifyPasswordBlock_;
    std::function<void()> rechargeBlock_;
};
