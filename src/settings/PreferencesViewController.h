// The lighting and handedness page (page tag 6) of the mice that have them. It shows only what the mouse
// last reported and turns each click into a device command; the page moves when the mouse's reply does.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/ScrollView.h"
#include "shell/widgets/SVBaseViewController.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"
#include "shell/widgets/SVSliderCell.h"

#include <array>
#include <memory>

class PreferencesViewController : public SVBaseViewController {
public:
    static constexpr ui::Size kPageSize{920, 720};
    static constexpr double kTopInset = 50;
    // The radio buttons of the mode and handedness rows: their size, the distance from one to the next and
    // the font of their titles.
    static constexpr ui::Size kRadioSize{80, 24};
    static constexpr double kRadioPitch = 100;
    static constexpr double kButtonFont = 14;
    static constexpr int kModeCount = 4;
    static constexpr int kColorCount = 8;
    // The pitch of the colour swatches, which also moves the current-colour marker.
    static constexpr double kSwatchPitch = 48;
    // A slider's send waits this long after the move.
    static constexpr float kSendDelay = 0.5f;

    const std::array<std::shared_ptr<SVButton>, kModeCount>& modeBtnArr() const { return modeBtnArr_; }
    const std::shared_ptr<SVButton>& marqueeBtn() const { return modeBtnArr_[3]; }
    const std::array<std::shared_ptr<SVButton>, kColorCount>& colorBtnArr() const { return colorBtnArr_; }
    const std::shared_ptr<SVButton>& colorfulImageView() const { return colorBtnArr_[kColorCount - 1]; }
    const std::shared_ptr<SVSliderCell>& sliderSpeed() const { return sliderSpeed_; }
    const std::shared_ptr<SVSliderCell>& sliderBrightness() const { return sliderBrightness_; }
    const std::shared_ptr<SVLabel>& speedValueLabel() const { return speedValueLabel_; }
    const std::shared_ptr<SVLabel>& brightnessValueLabel() const { return brightnessValueLabel_; }
    const std::shared_ptr<ui::ImageView>& currentImageView() const { return currentImageView_; }
    const std::shared_ptr<ui::View>& colorView() const { return colorView_; }
    const std::shared_ptr<SVButton>& leftBehaviorBtn() const { return leftBehaviorBtn_; }
    const std::shared_ptr<SVButton>& rightBehaviorBtn() const { return rightBehaviorBtn_; }
    const std::shared_ptr<ui::View>& contentView() const { return contentView_; }

    void configUI() override;
    void configTitle() override;
    void configData() override;
    // Shows the device-info record's lighting state and handedness.
    void updateLightingEffectsNotification();
    void changeLightingEffectsMode(ui::Control& sender);
    void sliderClick(ui::Control& sender);
    void configLightingEffectsColor(ui::Control& sender);
    void changeUseBehavior(ui::Control& sender);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // A row title 64 below `above` (or 20 below the content's top), left with the first.
    std::shared_ptr<SVLabel> addRowTitle(const ui::View* above);
    std::shared_ptr<SVButton> addRadio(const SVLabel& row, double left, int tag);
    // A slider right of `row` with its value label and its two end labels.
    struct SliderRow {
        std::shared_ptr<SVSliderCell> slider;
        std::shared_ptr<SVLabel> value, low, high;
    };
    SliderRow addSlider(const SVLabel& row, double max);
    void showSlider(SVSliderCell& slider, SVLabel& label, std::int64_t value);

    std::shared_ptr<ui::ScrollView> scrollView_;
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<SVLabel> modeLabel_, speedLabel_, brightnessLabel_, colorLabel_, useBehaviorLabel_;
    std::array<std::shared_ptr<SVButton>, kModeCount> modeBtnArr_;
    std::shared_ptr<SVSliderCell> sliderSpeed_, sliderBrightness_;
    std::shared_ptr<SVLabel> speedValueLabel_, speedLowLabel_, speedHeightLabel_;
    std::shared_ptr<SVLabel> brightnessValueLabel_, brightnessLowLabel_, brightnessHeightLabel_;
    std::shared_ptr<ui::View> colorView_;
    std::array<std::shared_ptr<SVButton>, kColorCount> colorBtnArr_;
    std::shared_ptr<ui::ImageView> currentImageView_;
    std::shared_ptr<ui::LayoutConstraint> currentImageViewConLeft_;
    std::shared_ptr<SVButton> leftBehaviorBtn_, rightBehaviorBtn_;
    platform::ObserverBag observers_;
};
