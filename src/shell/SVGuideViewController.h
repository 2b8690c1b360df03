// The no-device popover's content: two lines saying that no device was found and how to start, and a
// button that quits the application.
#pragma once

#include "shell/widgets/SVBaseViewController.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"

class SVGuideViewController : public SVBaseViewController {
public:
    static constexpr ui::Size kViewSize{260, 150};
    static constexpr double kFirstLineTop = 30;
    static constexpr double kLineHeight = 22;
    static constexpr double kLineGap = 6;
    static constexpr double kSideInset = 16;
    static constexpr ui::Size kButtonSize{120, 32};
    static constexpr double kButtonBottom = 22;
    // How long the device has to take the quit command before the application ends.
    static constexpr double kQuitDelaySeconds = 0.5;

    void configTitle() override;
    void exitBtnClicked();

    const std::shared_ptr<SVLabel>& tipLabel1() const { return tipLabel1_; }
    const std::shared_ptr<SVLabel>& tipLabel2() const { return tipLabel2_; }
    const std::shared_ptr<SVButton>& exitBtn() const { return exitBtn_; }

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<SVLabel> tipLabel1_;
    std::shared_ptr<SVLabel> tipLabel2_;
    std::shared_ptr<SVButton> exitBtn_;
};
