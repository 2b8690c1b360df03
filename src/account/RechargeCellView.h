// A row for one goods specification: a radio mark, the name and the shown price. A click anywhere on an
// unmarked row hands its record to `selectedBlock`, whose owner updates the records and sets them again.
#pragma once

#include "account/SVGoodsModel.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"

#include <functional>
#include <optional>

class RechargeCellView : public ui::View {
public:
    static constexpr double kMarkLeft = 40;
    static constexpr double kMarkSize = 24;
    static constexpr double kNameGap = 120;
    static constexpr double kNamePriceGap = 20;
    static constexpr double kPriceRight = 65;
    static constexpr double kPriceWidth = 80;
    static constexpr double kTextHeight = 20;
    static constexpr double kFontSize = 16;

    using SelectedBlock = std::function<void(const SVGoodsSpecsModel&)>;

    using ui::View::View;

    // No record hides the row's content; a record shows it and sets the mark, the name and the price.
    void setGoodsSpecsModel(std::optional<SVGoodsSpecsModel> model);
    const std::optional<SVGoodsSpecsModel>& goodsSpecsModel() const { return goodsSpecsModel_; }
    void setSelectedBlock(SelectedBlock block) { selectedBlock_ = std::move(block); }
    void radioBtnClicked();

    // The subviews are constrained to the row, so the row must be held by a shared pointer.
    SVButton& radioBtn();
    SVLabel& contentLabel();
    SVLabel& priceLabel();

private:
    std::shared_ptr<SVLabel> makeRowLabel();

    std::optional<SVGoodsSpecsModel> goodsSpecsModel_;
    SelectedBlock selectedBlock_;
    std::shared_ptr<SVButton> radioBtn_;
    std::shared_ptr<SVLabel> contentLabel_;
    std::shared_ptr<SVLabel> priceLabel_;
};
