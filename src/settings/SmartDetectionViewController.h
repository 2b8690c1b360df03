// The diagnostics page (page tag 5), which no sidebar entry selects: a chain of mouse, computer, public
// internet and our server whose three links each show the result of one check, under a status line.
// Loading the view runs the first check.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/ScrollView.h"
#include "shell/widgets/SVBaseViewController.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"

#include <memory>

class SmartDetectionViewController : public SVBaseViewController {
public:
    static constexpr ui::Size kPageSize{920, 720};
    static constexpr double kTopInset = 50;
    // The margin of the page's content, and of the band's status line and buttons; the buttons' size and
    // the gap between them.
    static constexpr double kEdge = 36;
    static constexpr ui::Size kButtonSize{85, 31};
    static constexpr double kButtonGap = 29;
    static constexpr const char* kAllClearText = "当前设备和环境一切正常,请放心使用,如有问题请联系客服";
    static constexpr const char* kFaultText = "当前设备和环境异常,如有问题请联系客服";
    // Repeated repairs within this interval fold into the throttle's rule.
    static constexpr float kRepairThrottle = 1.0f;

    const std::shared_ptr<SVLabel>& statusLabel() const { return statusLabel_; }
    const std::shared_ptr<SVButton>& detectionBtn() const { return detectionBtn_; }
    const std::shared_ptr<SVButton>& repairBtn() const { return repairBtn_; }
    const std::shared_ptr<ui::ImageView>& lineImageView1() const { return lines_[0]; }
    const std::shared_ptr<ui::ImageView>& lineImageView2() const { return lines_[1]; }
    const std::shared_ptr<ui::ImageView>& lineImageView3() const { return lines_[2]; }
    const std::shared_ptr<SVLabel>& networkInLabel() const { return networkInLabel_; }

    void configUI() override;
    void configTitle() override;
    void configData() override;
    void detectionBtnClicked();
    void repairBtnClicked();
    // Sends the internet and the server probe together; each reply sets its own line.
    void checkNetWork();
    void showMouseStatus();

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // The status line to the all-clear text, then the device link and both probes.
    void check();
    // Line `index` (0 to 2) in its normal or its error form; an error also writes the fault text.
    void showLine(int index, bool ok);
    std::shared_ptr<SVButton> addBandButton(const ui::View& leftOf, double gap);
    std::shared_ptr<ui::ImageView> addImage(const char* name);
    std::shared_ptr<SVLabel> addIconLabel(const ui::View& icon, double gap);

    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<ui::View> topView_;
    std::shared_ptr<SVLabel> statusLabel_, functionLabel1_;
    std::shared_ptr<SVButton> detectionBtn_, repairBtn_;
    std::shared_ptr<ui::ImageView> mouseImageView_, usbImageView_, networkOutImageView_, networkInImageView_;
    std::shared_ptr<SVLabel> mouseLabel_, usbLabel_, networkOutLabel_, networkInLabel_;
    std::shared_ptr<ui::ImageView> lines_[3];
    platform::ObserverBag observers_;
    // Replies and the throttled repair check may come after the page went; they look here first.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
