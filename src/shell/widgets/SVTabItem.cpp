#include "shell/widgets/SVTabItem.h"

#include "shell/widgets/SVKitColors.h"

void SVTabItem::setImageName(std::string name) {
    imageName_ = std::move(name);
    imageView()->setImage(ui::Image::named(imageName_));
}

void SVTabItem::setTitleName(std::string text) {
    titleName_ = std::move(text);
    titleLabel()->setStringValue(titleName_);
}

void SVTabItem::setTitleColor(std::optional<ui::Color> color) {
    if (color) titleLabel()->setTextColor(*color);
}

const std::shared_ptr<ui::ImageView>& SVTabItem::imageView() {
    if (!imageView_) {
        imageView_ = std::make_shared<ui::ImageView>();
        addSubview(imageView_);
        imageView_->make([&](ui::ConstraintMaker& m) {
            m.size().equalTo(ui::Size{kIconSize, kIconSize});
            m.left().equalTo(leftAnchor()).offset(kIconInset);
            m.centerY().equalTo(centerYAnchor());
        });
    }
    return imageView_;
}

const std::shared_ptr<SVLabel>& SVTabItem::titleLabel() {
    if (!titleLabel_) {
        titleLabel_ = std::make_shared<SVLabel>();
        titleLabel_->setTextColor(svkit::kPrimaryText);
        titleLabel_->setFont(ui::Font::systemFont(14));
        titleLabel_->setAlignment(ui::TextAlignment::Left);
        addSubview(titleLabel_);
        const auto& icon = imageView();
        titleLabel_->make([&](ui::ConstraintMaker& m) {
            m.left().equalTo(icon->rightAnchor()).offset(kTitleGap);
            m.right().equalTo(rightAnchor());
            m.centerY().equalTo(centerYAnchor());
            m.height().equalTo(kTitleHeight);
        });
    }
    return titleLabel_;
}
