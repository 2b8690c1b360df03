// The voice-input panel: switches for punctuation, typing-compatible mode and long-voice recognition,
// the dictation language and, while a keyboard-style receiver is about, the three recordable shortcuts
// that start voice typing, translation and search. Every choice is stored at once; the panel grows and
// shrinks with its shortcut area and tells its page through refreshUIBlock.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/ShortcutRecorder.h"
#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"
#include "shell/widgets/SVPopUpButton.h"

#include <array>
#include <functional>
#include <memory>

class InputSettingView : public SVBaseView {
public:
    static constexpr double kViewHeight = 276;
    static constexpr double kShortcutsViewHeight = 483;
    static constexpr double kPopUpLeft = 52;
    static constexpr double kAreaTop = 30;
    static constexpr double kAreaHeight = 192;
    // Shortcut rows: labels 10 below the area's top, one every 69; boxes 180 right of the area's left.
    static constexpr double kShortcutRowTop = 10;
    static constexpr double kShortcutRowPitch = 69;
    static constexpr double kBoxLeft = 180;
    static constexpr int kSwitchCount = 3;
    static constexpr int kShortcutCount = 3;

    // Built whole, with its texts and observers; constraints want it owned first.
    static std::shared_ptr<InputSettingView> create();

    double viewHeight() const { return viewHeight_; }
    void setRefreshUIBlock(std::function<void()> block) { refreshUIBlock_ = std::move(block); }

    void configData() override;
    void configUI() override;
    void configTitle() override;

    void punctuationBtnClicked(ui::Button& sender) { switchClicked(0, sender); }
    void compatibleModeBtnClicked(ui::Button& sender) { switchClicked(1, sender); }
    void longVoiceModeBtnClicked(ui::Button& sender) { switchClicked(2, sender); }
    void updateInputAudioNotification();
    void vantrelUSBConnectDeviceNotification() { showShortcutsView(); }
    void vantrelUSBRomveDeviceNotification() { showShortcutsView(); }
    // Shown for the keyboard-style receivers; the height follows and the page is told, changed or not.
    void showShortcutsView();

    SVLabel& titleLabel() { return *titleLabel_; }
    SVLabel& functionLabel1() { return *rowLabels_[0]; }
    SVLabel& functionLabel6() { return *rowLabels_[1]; }
    SVLabel& functionLabel7() { return *rowLabels_[2]; }
    SVLabel& functionLabel2() { return *rowLabels_[3]; }
    SVButton& punctuationBtn() { return *switches_[0]; }
    SVButton& compatibleModeBtn() { return *switches_[1]; }
    SVButton& longVoiceModeBtn() { return *switches_[2]; }
    SVPopUpButton& languageBtn() { return *languageBtn_; }
    // Made on first read, with its labels, boxes and recorders.
    ui::View& shortcutsContentView();
    SVLabel& functionLabel3() { return *shortcutLabels_[0]; }
    SVLabel& functionLabel4() { return *shortcutLabels_[1]; }
    SVLabel& functionLabel5() { return *shortcutLabels_[2]; }
    ui::ShortcutRecorder& shortcutsView1() { return *recorders_[0]; }
    ui::ShortcutRecorder& shortcutsView2() { return *recorders_[1]; }
    ui::ShortcutRecorder& shortcutsView3() { return *recorders_[2]; }

private:
    void switchClicked(int row, ui::Button& sender);
    void makeShortcutRow(int row);

    double viewHeight_ = 0;
    std::function<void()> refreshUIBlock_;
    std::shared_ptr<SVLabel> titleLabel_;
    // Rows top to bottom: punctuation, typing-compatible mode, long-voice recognition, input language.
    std::array<std::shared_ptr<SVLabel>, kSwitchCount + 1> rowLabels_;
    std::array<std::shared_ptr<SVButton>, kSwitchCount> switches_;
    std::shared_ptr<SVPopUpButton> languageBtn_;
    std::shared_ptr<ui::View> shortcutsContentView_;
    std::array<std::shared_ptr<SVLabel>, kShortcutCount> shortcutLabels_;
    std::array<std::shared_ptr<ui::ShortcutRecorder>, kShortcutCount> recorders_;
    platform::ObserverBag observers_;
};
