// The start-at-login pane: one switch that has the desktop start the program at login through an XDG
// autostart entry. The first pane ever built turns it on, unless the user already starts the program at
// login by an entry of their own.
#pragma once

#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"

#include <functional>
#include <memory>

class BootupView : public SVBaseView {
public:
    static constexpr double kViewHeight = 35;
    static constexpr const char* kBootUpSwitchKey = "bootUpSwitchKey";

    static std::shared_ptr<BootupView> create();

    const std::shared_ptr<SVLabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<SVButton>& switchBtn() const { return switchBtn_; }
    double viewHeight() const { return viewHeight_; }

    void configUI() override;
    void configTitle() override;
    void configData() override;
    void switchBtnClicked(ui::Button& sender);

    // Whether another autostart entry of the user's, not hidden, already runs this program.
    static bool isStartAtLogin();
    // Writes or removes our entry; true when the desktop's folder took the change.
    static bool setStartAtLogin(bool wanted);
    // Installs the entry for every user through pkexec: false when pkexec could not be started, else
    // `done` hears whether the install succeeded. Nothing calls it.
    static bool enableAutoStart(std::function<void(bool)> done = {});

private:
    static void show(ui::Button& button, bool on);

    std::shared_ptr<SVLabel> titleLabel_;
    std::shared_ptr<SVButton> switchBtn_;
    double viewHeight_ = 0;
};
