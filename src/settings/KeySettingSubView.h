// One row of a key group on the key-function page: the press type's title and a drop-down of the actions
// the server offers for it. A pick marks the chosen action in the shared key layout (the key-action runner
// reads that mark), saves the choice on the server and runs its side effect: a DPI or report-rate change
// goes to the device, an action with an argument opens the command editor over the page.
#pragma once

#include "core/MouseModelSettingModel.h"
#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/LayoutConstraint.h"
#include "settings/SVKeyLayoutHandle.h"
#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVLabel.h"
#include "shell/widgets/SVPopUpButton.h"

#include <memory>

class SVVoiceCommandItem;

class KeySettingSubView : public SVBaseView {
public:
    static constexpr double kRowHeight = 34;
    static constexpr double kTitleHeight = 16;
    static constexpr double kTitleFont = 16;
    static constexpr double kPopUpLeft = 100;
    static constexpr double kTitleGap = 15;

    static std::shared_ptr<KeySettingSubView> create();

    // The layout whose id goes with every save.
    void setMouseModelSettingModel(std::shared_ptr<const MouseModelSettingModel> layout) {
        mouseModelSettingModel_ = std::move(layout);
    }
    // The press type shown; the row fills itself from it at once.
    void setKeyModel(SVKeyLayoutHandle press);
    const SVKeyLayoutHandle& keyModel() const { return keyModel_; }

    void configTitle() override;
    // Fills the drop-down from the press type's actions and shows its choice.
    void configData() override;

    // What a pick of action `index` does.
    void pick(std::int64_t index);
    // Sends the choice to the server; the DPI steps are the device's own and are not saved.
    void saveCustomerKeyWithModel(const KeySettingSubModel& action) const;
    // The device command or the command editor a pick calls for.
    void handleOperationWithModel(const KeySettingSubModel& action, std::size_t index);
    // Opens the command editor for the argument of the action at `index`; its success saves again.
    void addOrModifyCommandWithCommandItem(std::shared_ptr<SVVoiceCommandItem> item, std::size_t index);
    // Shows the DPI step the device reported.
    void updateSelectDPI();

    // Where the command editor opens (the key-function page's view).
    void setEditorHost(std::weak_ptr<ui::View> host) { editorHost_ = std::move(host); }

    const std::shared_ptr<SVLabel>& titleLabel() const { return titleLabel_; }
    const std::shared_ptr<SVPopUpButton>& popUpBtn() const { return popUpBtn_; }

private:
    void init();

    std::shared_ptr<const MouseModelSettingModel> mouseModelSettingModel_;
    SVKeyLayoutHandle keyModel_;
    std::weak_ptr<ui::View> editorHost_;
    std::shared_ptr<SVLabel> titleLabel_;
    std::shared_ptr<SVPopUpButton> popUpBtn_;
    std::shared_ptr<ui::LayoutConstraint> titleLabelRightConstraint_;
    std::shared_ptr<ui::LayoutConstraint> popUpBtnLeftConstraint_;
    platform::ObserverToken dpiObserver_;
};
