// The voice-broadcast pane: one switch beside its title for a stored setting that nothing else reads. No
// page creates it.
#pragma once

#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"

#include <memory>

class VoiceBroadcastView : public SVBaseView {
public:
    static constexpr double kViewHeight = 55;

    // Built whole, with its texts; constraints want it owned first.
    static std::shared_ptr<VoiceBroadcastView> create();

    double viewHeight() const { return viewHeight_; }

    void configUI() override;
    void configTitle() override;
    void switchBtnClicked(ui::Button& sender);

    SVLabel& titleLabel();
    SVButton& switchBtn();

private:
    double viewHeight_ = 0;
    std::shared_ptr<SVLabel> titleLabel_;
    std::shared_ptr<SVButton> switchBtn_;
};
