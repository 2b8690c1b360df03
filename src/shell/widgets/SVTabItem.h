// An entry of the main window's sidebar: a flat button with a 24-pt icon 24 pt from its left edge and its
// text 5 pt after the icon. The sidebar sets its picture, text and colours on every selection.
#pragma once

#include "platform/ui/ImageView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"

class SVTabItem : public SVButton {
public:
    static constexpr double kIconSize = 24;
    static constexpr double kIconInset = 24;
    static constexpr double kTitleGap = 5;
    static constexpr double kTitleHeight = 20;

    using SVButton::SVButton;

    const std::string& imageName() const { return imageName_; }
    void setImageName(std::string name);
    const std::string& titleName() const { return titleName_; }
    void setTitleName(std::string text);
    // Colours the entry's text; the colour is not kept as the button's own.
    void setTitleColor(std::optional<ui::Color> color) override;

    // Made on first use.
    const std::shared_ptr<ui::ImageView>& imageView();
    const std::shared_ptr<SVLabel>& titleLabel();

private:
    std::string imageName_;
    std::string titleName_;
    std::shared_ptr<ui::ImageView> imageView_;
    std::shared_ptr<SVLabel> titleLabel_;
};
