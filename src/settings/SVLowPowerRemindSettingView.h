// The low-battery threshold pane: one integer field for the percentage at or below which the mouse's
// battery is reported low. Every accepted keystroke stores the value at once; leaving the field corrects
// values below 2 to 5.
#pragma once

#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVLabel.h"
#include "shell/widgets/SVTextField.h"

#include <memory>

class SVLowPowerRemindSettingView : public SVBaseView, public ui::TextField::Delegate {
public:
    static constexpr double kViewHeight = 69;
    // What a threshold below kLeast becomes when editing ends.
    static constexpr std::int64_t kLeast = 2;
    static constexpr const char* kCorrected = "5";

    static std::shared_ptr<SVLowPowerRemindSettingView> create();

    const std::shared_ptr<SVLabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<SVTextField>& timeField() const { return timeField_; }
    const std::shared_ptr<SVLabel>& timeLabel() const { return timeLabel_; }
    double viewHeight() const { return viewHeight_; }

    void configUI() override;
    void configTitle() override;

    void controlTextDidChange(ui::TextField& field) override;
    void controlTextDidEndEditing(ui::TextField& field) override;

private:
    std::shared_ptr<SVLabel> titleLabel_;
    std::shared_ptr<SVTextField> timeField_;
    std::shared_ptr<SVLabel> timeLabel_;
    double viewHeight_ = 0;
};
