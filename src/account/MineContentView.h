// The lower part of the Mine page: the device's picture and name, two switches, the battery level, the
// firmware version and the serial number, the last following each device-info report.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ImageView.h"
#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"

#include <array>
#include <memory>

class MineContentView : public SVBaseView {
public:
    static constexpr int kCaptionCount = 6;
    static constexpr double kLeft = 42;
    static constexpr double kTitleTop = 8;
    static constexpr double kTitleHeight = 27;
    static constexpr double kTitleFont = 20;
    static constexpr double kRowFont = 16;
    static constexpr double kRowHeight = 22;
    static constexpr double kPictureGap = 29;
    static constexpr ui::Size kPictureSize{24, 33};
    static constexpr double kNameGap = 28;
    static constexpr double kSwitchRowGap = 36;
    static constexpr double kInfoRowGap = 15;
    static constexpr double kSwitchGap = 36;
    static constexpr ui::Size kSwitchSize{39, 29};
    static constexpr double kValueLeft = 160;

    static std::shared_ptr<MineContentView> create();

    void configUI() override;
    void configTitle() override;
    void configData() override;

    // The serial number again, from the latest device-info report.
    void updateDeviceInfo();
    // The switches keep their state themselves: the settings store holds nothing for them.
    void autoDelRecordBtnClicked(SVButton& sender) { showSwitch(sender); }
    void ledBtnClicked(SVButton& sender) { showSwitch(sender); }

    // Captions 1 to 6: "我的设备", "自动删除录音", "录音过程中指示灯熄灭", "电量:", "固件版本:",
    // "设备序列号:".
    SVLabel& tipLabel(int number);
    ui::ImageView& deviceImageView();
    SVLabel& deviceNameLabel();
    SVButton& autoDelRecordBtn();
    SVButton& ledBtn();
    SVLabel& electricLabel();
    SVLabel& firmwareVersionLabel();
    SVLabel& snLabel();

private:
    static void showSwitch(SVButton& button);
    std::shared_ptr<SVButton> makeSwitch(const ui::View& caption,
                                         void (MineContentView::*handler)(SVButton&));
    std::shared_ptr<SVLabel> makeValue(const ui::View& caption);

    platform::ObserverToken deviceObserver_;
    std::array<std::shared_ptr<SVLabel>, kCaptionCount> tipLabels_;
    std::shared_ptr<ui::ImageView> deviceImageView_;
    std::shared_ptr<SVLabel> deviceNameLabel_;
    std::shared_ptr<SVButton> autoDelRecordBtn_;
    std::shared_ptr<SVButton> ledBtn_;
    std::shared_ptr<SVLabel> electricLabel_;
    std::shared_ptr<SVLabel> firmwareVersionLabel_;
    std::shared_ptr<SVLabel> snLabel_;
};
