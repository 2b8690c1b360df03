#include "account/SVRechargeItem.h"

#include "account/SVAccountStyle.h"
#include "platform/ui/ConstraintMaker.h"

namespace {
constexpr double kPriceSize = 18;
constexpr double kInfoSize = 12;
} // namespace

std::shared_ptr<SVRechargeItem> SVRechargeItem::create() {
    auto item = std::make_shared<SVRechargeItem>();
    item->setWantsLayer(true);
    item->layer().setBackgroundColor(svaccount::kClear);
    item->layer().setCornerRadius(kCornerRadius);
    item->layer().setBorderWidth(1);
    item->layer().setBorderColor(svkit::kSecondaryText);
    item->priceLabel_ = item->makeLabel(kPriceSize, svaccount::kBold, nullptr);
    item->infoLabel_ = item->makeLabel(kInfoSize, 0, item->priceLabel_.get());
    // Every pack shows the same offer; these are not UI texts.
    item->priceLabel_->setStringValue("$9.9");
    item->infoLabel_->setStringValue("录音包60分钟");
    return item;
}

std::shared_ptr<SVLabel> SVRechargeItem::makeLabel(double fontSize, double weight, const ui::View* above) {
    auto label = svaccount::makeLabel(fontSize, svaccount::kLightText, weight);
    label->setAlignment(ui::TextAlignment::Center);
    addSubview(label);
    label->make([&](ui::ConstraintMaker& m) {
        if (above)
            m.top().equalTo(above->bottomAnchor()).offset(kTextTop);
        else
            m.top().equalTo(topAnchor()).offset(kTextTop);
        m.height().equalTo(kTextHeight);
        m.left().equalTo(leftAnchor());
        m.right().equalTo(rightAnchor());
    });
    return label;
}

void SVRechargeItem::setSelected(bool selected) {
    ui::CollectionViewItem::setSelected(selected);
    layer().setBorderColor(selected ? svkit::kTeal : svkit::kSecondaryText);
}
