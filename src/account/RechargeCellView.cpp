#include "account/RechargeCellView.h"

#include "account/SVAccountStyle.h"
#include "platform/ui/ConstraintMaker.h"
#include "platform/ui/Image.h"

void RechargeCellView::setGoodsSpecsModel(std::optional<SVGoodsSpecsModel> model) {
    goodsSpecsModel_ = std::move(model);
    const bool shown = goodsSpecsModel_.has_value();
    radioBtn().setHidden(!shown);
    contentLabel().setHidden(!shown);
    priceLabel().setHidden(!shown);
    if (!shown) return;
    radioBtn().setImage(ui::Image::named(goodsSpecsModel_->isSelected ? "6_radio_sel" : "6_radio_nor"));
    contentLabel().setStringValue(goodsSpecsModel_->name);
    priceLabel().setStringValue(goodsSpecsModel_->priceShow);
}

void RechargeCellView::radioBtnClicked() {
    if (!goodsSpecsModel_ || goodsSpecsModel_->isSelected) return;
    if (selectedBlock_) selectedBlock_(*goodsSpecsModel_);
}

SVButton& RechargeCellView::radioBtn() {
    if (radioBtn_) return *radioBtn_;
    radioBtn_ = std::make_shared<SVButton>();
    radioBtn_->setImagePosition(ui::Button::ImagePosition::ImageOnly);
    addSubview(radioBtn_);
    radioBtn_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor()).offset(kMarkLeft);
        m.centerY().equalTo(centerYAnchor());
        m.size().equalTo(ui::Size{kMarkSize, kMarkSize});
    });
    // The whole row takes the click; the labels let it through.
    auto clickArea = std::make_shared<SVButton>();
    clickArea->setAction([this](ui::Control&) { radioBtnClicked(); });
    addSubview(clickArea);
    clickArea->make([&](ui::ConstraintMaker& m) { m.edges().equalTo(*this); });
    return *radioBtn_;
}

std::shared_ptr<SVLabel> RechargeCellView::makeRowLabel() {
    auto label = svaccount::makeLabel(kFontSize, svkit::kPrimaryText);
    addSubview(label);
    return label;
}

SVLabel& RechargeCellView::priceLabel() {
    if (priceLabel_) return *priceLabel_;
    priceLabel_ = makeRowLabel();
    priceLabel_->make([&](ui::ConstraintMaker& m) {
        m.right().equalTo(rightAnchor()).offset(-kPriceRight);
        m.width().equalTo(kPriceWidth);
        m.height().equalTo(kTextHeight);
        m.centerY().equalTo(centerYAnchor());
    });
    return *priceLabel_;
}

SVLabel& RechargeCellView::contentLabel() {
    if (contentLabel_) return *contentLabel_;
    contentLabel_ = makeRowLabel();
    const ui::View& mark = radioBtn();
    const ui::View& price = priceLabel();
    contentLabel_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(mark.rightAnchor()).offset(kNameGap);
        m.right().equalTo(price.leftAnchor()).offset(-kNamePriceGap);
        m.height().equalTo(kTextHeight);
        m.centerY().equalTo(centerYAnchor());
    });
    return *contentLabel_;
}
