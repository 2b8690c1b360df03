// One key group of the key-function page: the key's title and one row per press type, each with the
// actions offered for it. Its height follows the number of press types.
#pragma once

#include "settings/KeySettingSubView.h"

#include <memory>
#include <vector>

class KeySettingView : public SVBaseView {
public:
    static constexpr double kTitleHeight = 27;
    static constexpr double kTitleFont = 20;
    // A group is its title band and one step a press type; rows start this far below the title.
    static constexpr double kBaseHeight = 38;
    static constexpr double kRowPitch = 54;
    static constexpr double kFirstRowTop = 28;

    static std::shared_ptr<KeySettingView> create();

    void setMouseModelSettingModel(std::shared_ptr<const MouseModelSettingModel> layout) {
        mouseModelSettingModel_ = std::move(layout);
    }
    // Where the rows open the command editor.
    void setEditorHost(std::weak_ptr<ui::View> host) { editorHost_ = std::move(host); }
    // The group shown: its height from its press types, and its rows built.
    void setModel(SVKeyLayoutHandle group);
    const SVKeyLayoutHandle& model() const { return model_; }
    double viewHeight() const { return viewHeight_; }

    void configUI() override;
    void configTitle() override;

    const std::shared_ptr<SVLabel>& titleLabel() const { return titleLabel_; }
    const std::vector<std::shared_ptr<KeySettingSubView>>& rows() const { return rows_; }

private:
    void init();

    std::shared_ptr<const MouseModelSettingModel> mouseModelSettingModel_;
    std::weak_ptr<ui::View> editorHost_;
    SVKeyLayoutHandle model_;
    double viewHeight_ = 0;
    std::shared_ptr<SVLabel> titleLabel_;
    std::vector<std::shared_ptr<KeySettingSubView>> rows_;
};
