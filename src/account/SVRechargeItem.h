// One recharge pack in the recharge grid: a bordered tile with a price over a description, whose border
// turns teal while it is the selected pack.
#pragma once

#include "platform/ui/CollectionViewItem.h"
#include "shell/widgets/SVLabel.h"

class SVRechargeItem : public ui::CollectionViewItem {
public:
    static constexpr double kCornerRadius = 5;
    static constexpr double kTextTop = 10;
    static constexpr double kTextHeight = 18;

    // The labels are constrained to the tile, so it is made in a shared pointer first.
    static std::shared_ptr<SVRechargeItem> create();

    void setSelected(bool selected) override;
    SVLabel& priceLabel() const { return *priceLabel_; }
    SVLabel& infoLabel() const { return *infoLabel_; }

private:
    std::shared_ptr<SVLabel> makeLabel(double fontSize, double weight, const ui::View* above);

    std::shared_ptr<SVLabel> priceLabel_;
    std::shared_ptr<SVLabel> infoLabel_;
};
