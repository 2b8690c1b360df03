// The command editor: a dimmed overlay with a white panel in which the user gives a voice command its
// kind, its word and its target (a picked path, a typed address or text, or a recorded shortcut). In
// command mode it creates or edits the device's command on the server; in key-binding mode it writes a
// mouse key action's argument and leaves the saving to the key-function page.
#pragma once

#include "core/KeySettingSubModel.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/ShortcutRecorder.h"
#include "shell/widgets/SVBackGroundView.h"
#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"
#include "shell/widgets/SVPopUpButton.h"
#include "shell/widgets/SVTextField.h"
#include "voice/SVVoiceCommandItem.h"

#include <functional>
#include <memory>

class AddCommandView : public SVBaseView {
public:
    static constexpr double kPanelWidth = 570;
    static constexpr double kPanelHeight = 410;
    static constexpr double kKeyBindingPanelHeight = 330;
    static constexpr const char* kMoreImageName = "2_more_icon";

    // Built in command mode with the first kind chosen.
    static std::shared_ptr<AddCommandView> create();
    AddCommandView() = default;

    bool isFromMouseSetting() const { return isFromMouseSetting_; }
    void setIsFromMouseSetting(bool fromMouseSetting);
    const std::shared_ptr<KeySettingSubModel>& keySubModel() const { return keySubModel_; }
    void setKeySubModel(std::shared_ptr<KeySettingSubModel> keySubModel) {
        keySubModel_ = std::move(keySubModel);
    }
    const std::shared_ptr<SVVoiceCommandItem>& model() const { return model_; }
    void setModel(std::shared_ptr<SVVoiceCommandItem> model);
    // YES after a successful save, NO after a failed create.
    void setAddOrModifyFinishBlock(std::function<void(bool)> block) {
        addOrModifyFinishBlock_ = std::move(block);
    }

    void configUI() override;
    void configTitle() override;

    // Shows what the chosen kind needs: the more button for paths, the recorder for shortcuts.
    void selectMenuWithIndex(std::int64_t index);
    void moreBtnClicked();
    void createBtnClicked();
    void cancelBtnClicked() { removeFromSuperview(); }
    void clearText();

    const std::shared_ptr<ui::View>& contentView() const { return contentView_; }
    const std::shared_ptr<SVLabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<SVLabel>& wordCaption() const { return functionLabel2_; }
    const std::shared_ptr<SVLabel>& pathCaption() const { return functionLabel3_; }
    const std::shared_ptr<SVPopUpButton>& typeBtn() const { return typeBtn_; }
    const std::shared_ptr<ui::View>& wordView() const { return wordView_; }
    const std::shared_ptr<SVTextField>& wordTextField() const { return wordTextField_; }
    const std::shared_ptr<ui::View>& pathView() const { return pathView_; }
    const std::shared_ptr<SVTextField>& pathTextField() const { return pathTextField_; }
    const std::shared_ptr<SVButton>& moreBtn() const { return moreBtn_; }
    const std::shared_ptr<ui::ShortcutRecorder>& shortcutsView() const { return shortcutsView_; }
    const std::shared_ptr<SVButton>& createBtn() const { return createBtn_; }
    const std::shared_ptr<SVButton>& cancelBtn() const { return cancelBtn_; }

private:
    void buildPanel();
    void buildRows();
    void buildButtons();
    void placePathCaption();
    // The recorder's chord as the shortcut JSON of commands and key actions.
    std::string shortcutJSON() const;
    void requestCreateCustomizeCmd(const std::shared_ptr<SVVoiceCommandItem>& item);
    void addNewCustomItem(const std::shared_ptr<SVVoiceCommandItem>& item, bool restoresOnFailure);
    void finish(bool success);
    static void alert(const char* message, const std::string& detail);

    bool isFromMouseSetting_ = false;
    std::shared_ptr<SVVoiceCommandItem> model_;
    std::shared_ptr<KeySettingSubModel> keySubModel_;
    std::function<void(bool)> addOrModifyFinishBlock_;
    std::shared_ptr<SVBackGroundView> bgView_;
    std::shared_ptr<ui::View> contentView_;
    std::shared_ptr<SVLabel> titleLabel_, functionLabel1_, functionLabel2_, functionLabel3_;
    std::shared_ptr<SVPopUpButton> typeBtn_;
    std::shared_ptr<ui::View> wordView_, pathView_;
    std::shared_ptr<SVTextField> wordTextField_, pathTextField_;
    std::shared_ptr<SVButton> moreBtn_, createBtn_, cancelBtn_;
    std::shared_ptr<ui::ShortcutRecorder> shortcutsView_;
    std::shared_ptr<ui::LayoutConstraint> contentViewHeightCon_;
};
