// The voice-command page (page tag 3): the command tab with the device's command list, a three-step
// guide pinned to the bottom, and a hot-word tab whose button stays hidden, so only the command tab shows.
#pragma once

#include "platform/ui/ImageView.h"
#include "shell/widgets/SVBaseViewController.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"
#include "voice/AddHotWordView.h"
#include "voice/CommandWordView.h"
#include "voice/HotWordView.h"

#include <array>

class PersonalitySettingViewController : public SVBaseViewController {
public:
    // The page pane's size, so the page lays out before it is placed.
    static constexpr ui::Size kPageSize{920, 720};
    static constexpr ui::Color kSelectedColor{12 / 255.0, 165 / 255.0, 192 / 255.0, 1};
    static constexpr ui::Color kTitleColor{38 / 255.0, 12 / 255.0, 12 / 255.0, 1};
    static constexpr double kTipsHeight = 120;
    static constexpr double kTipSpacing = 35;

    void configData() override;
    void configUI() override;
    void configTitle() override;
    // Selects the tab of that button: its title in the accent colour, its content shown, the underline
    // under it.
    void typeBtnClicked(SVButton& sender);

    const std::shared_ptr<SVButton>& commandWordBtn() const { return commandWordBtn_; }
    const std::shared_ptr<SVButton>& hotWordBtn() const { return hotWordBtn_; }
    const std::shared_ptr<ui::ImageView>& lineImageView() const { return lineImageView_; }
    const std::shared_ptr<CommandWordView>& commandWordView() const { return commandWordView_; }
    const std::shared_ptr<ui::View>& hotWordView() const { return hotWordView_; }
    const std::shared_ptr<AddHotWordView>& addHotWordView() const { return addHotWordView_; }
    const std::shared_ptr<HotWordView>& hotWordListView() const { return hotWordListView_; }
    const std::shared_ptr<ui::View>& bottomTipView() const { return bottomTipView_; }
    const std::array<std::shared_ptr<SVLabel>, 3>& tipLabels() const { return tipLabels_; }

protected:
    void loadView() override;
    void viewDidLoad() override;

private:
    std::shared_ptr<SVButton> tabButton();
    void buildTabs();
    void buildTips();
    void buildContent();
    void buildHotWordPanels();

    std::shared_ptr<SVButton> commandWordBtn_, hotWordBtn_;
    std::shared_ptr<ui::ImageView> lineImageView_;
    std::shared_ptr<CommandWordView> commandWordView_;
    std::shared_ptr<ui::View> hotWordView_;
    std::shared_ptr<AddHotWordView> addHotWordView_;
    std::shared_ptr<HotWordView> hotWordListView_;
    std::shared_ptr<ui::View> bottomTipView_;
    std::array<std::shared_ptr<SVLabel>, 3> tipLabels_;
};
