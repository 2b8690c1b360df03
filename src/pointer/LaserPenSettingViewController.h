// The presentation pointer's settings page (page tag 7): the four overlay modes switched on or off for the
// mode cycle, a preview of one mode with its size, darkness and colour, the countdown's switch and length,
// and what the pointer's voice key does. Every control writes straight into the pointer manager or the
// user settings; nothing waits for a save.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/LayoutConstraint.h"
#include "shell/widgets/SVBaseViewController.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"
#include "shell/widgets/SVSliderCell.h"
#include "shell/widgets/SVTextField.h"

#include <array>
#include <memory>

class LaserPenSettingViewController : public SVBaseViewController, public ui::TextField::Delegate {
public:
    static constexpr ui::Size kPageSize{920, 720};
    static constexpr int kModeCount = 4;
    static constexpr int kTimeCount = 4;
    static constexpr int kVoiceCount = 4;
    // Posted when the pointer's voice key is clicked twice: the voice key's function steps on.
    static constexpr const char* kVoiceKeyDoubleClicked = "kLaserPenVoiceKeyDoubleClickedNSNotification";

    using Buttons = std::array<std::shared_ptr<SVButton>, kModeCount>;
    using Labels = std::array<std::shared_ptr<SVLabel>, kModeCount>;

    const std::shared_ptr<ui::ImageView>& previewImageView() const { return previewImageView_; }
    const std::shared_ptr<ui::View>& previewView() const { return previewView_; }
    const std::shared_ptr<ui::View>& centerView() const { return centerView_; }
    const std::shared_ptr<ui::View>& previewBottomView() const { return previewBottomView_; }
    const std::shared_ptr<ui::View>& brightnessView() const { return brightnessView_; }
    const std::shared_ptr<ui::View>& zoomView() const { return zoomView_; }
    const std::shared_ptr<ui::View>& colorView() const { return colorView_; }
    const std::shared_ptr<SVSliderCell>& brightnessSlider() const { return brightnessSlider_; }
    const std::shared_ptr<SVSliderCell>& zoomSlider() const { return zoomSlider_; }
    const std::shared_ptr<SVButton>& colorBtnView() const { return colorBtnView_; }
    const std::shared_ptr<ui::View>& functionView() const { return functionView_; }
    // The preview radios and the mode switches by tag: spotlight, light spot, magnifier, pen.
    const Buttons& functionBtnArr() const { return functionBtnArr_; }
    const Buttons& functionSwitches() const { return functionSwitches_; }
    const Labels& functionLabelArr() const { return functionLabelArr_; }
    const std::shared_ptr<SVLabel>& countDownLabel() const { return countDownLabel_; }
    const std::shared_ptr<SVButton>& countDownSwitchBtn() const { return countDownSwitchBtn_; }
    // 15, 30 and 60 minutes, then a length of the user's own.
    const Buttons& countDownBtnArr() const { return countDownBtnArr_; }
    const std::shared_ptr<SVButton>& otherCountDownBtn() const { return countDownBtnArr_[kTimeCount - 1]; }
    const std::shared_ptr<SVTextField>& otherCountDownTextField() const { return otherCountDownTextField_; }
    const std::shared_ptr<ui::View>& otherCountDownBox() const { return otherCountDownBox_; }
    const std::shared_ptr<SVLabel>& voiceFunctionLabel() const { return voiceFunctionLabel_; }
    // Microphone, voice typing, voice translation, voice search.
    const Buttons& voicefunctionBtnArr() const { return voicefunctionBtnArr_; }
    const Labels& voicefunctionLabelArr() const { return voicefunctionLabelArr_; }

    void configUI() override;
    void configTitle() override;
    void configData() override;

    void radioBtnClicked(ui::Control& sender);
    void doSelectSwitch(ui::Control& sender);
    void alphaSliderChangeValue(ui::Control& sender);
    void zoomInSliderChangeValue(ui::Control& sender);
    void showColorPanel(ui::Control& sender);
    void changeColor(const ui::Color& color);
    void timeRadioBtnClicked(ui::Control& sender);
    void voiceRadioBtnClicked(ui::Control& sender);
    void controlTextDidChange(ui::TextField& field) override;
    void controlTextDidEndEditing(ui::TextField& field) override;
    // Steps the voice key's function on and tells the user with a tip.
    void modifyVoiceFunciton();

    // The preview of the mode `previewIndex` names (1 to 4), or the bare picture.
    void showPreview();
    void showMask();
    void hideMask();
    void disablePreviewRadio();

    // A new image of `size` that the source fills.
    static ui::Image resizeImage(const ui::Image& source, ui::Size size);
    // A new image of `size` holding the source's centre part of that size, drawn over the source's full
    // size from the origin.
    static ui::Image resizeImage1(const ui::Image& source, ui::Size size);

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    // Where a setting row sits in the bottom bar.
    enum class Slot { Top, Bottom, Centred };

    void buildPreview();
    // A 30-high row of the bottom bar with its icon; the row's control is placed by the caller.
    std::shared_ptr<ui::View> addSettingRow(const char* icon, bool iconBelowCentre,
                                            std::shared_ptr<ui::LayoutConstraint>& top);
    void placeRowControl(ui::View& row, const std::shared_ptr<ui::View>& control, double height);
    void buildFunctionView();
    void buildCountDown();
    void buildVoiceFunctions();
    void placeRow(const std::shared_ptr<ui::LayoutConstraint>& top, Slot slot);
    void selectTimeRadio(std::int64_t index);

    std::shared_ptr<ui::ImageView> previewImageView_;
    std::shared_ptr<ui::View> previewView_, centerView_, previewBottomView_;
    std::shared_ptr<ui::LayoutConstraint> previewBottomViewH_;
    std::shared_ptr<ui::View> brightnessView_, zoomView_, colorView_;
    std::shared_ptr<ui::LayoutConstraint> brightnessTop_, zoomTop_, colorTop_;
    std::shared_ptr<SVSliderCell> brightnessSlider_, zoomSlider_;
    std::shared_ptr<SVButton> colorBtnView_;
    std::shared_ptr<ui::View> functionView_;
    Buttons functionBtnArr_, functionSwitches_;
    Labels functionLabelArr_;
    std::shared_ptr<SVLabel> countDownLabel_;
    std::shared_ptr<SVButton> countDownSwitchBtn_;
    Buttons countDownBtnArr_;
    std::shared_ptr<ui::View> otherCountDownBox_;
    std::shared_ptr<SVTextField> otherCountDownTextField_;
    std::shared_ptr<SVLabel> voiceFunctionLabel_;
    Buttons voicefunctionBtnArr_;
    Labels voicefunctionLabelArr_;
    platform::ObserverToken voiceKeyObserver_;
};
