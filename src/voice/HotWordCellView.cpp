#include "voice/HotWordCellView.h"

#include "platform/ui/ConstraintMaker.h"
#include "voice/CommandWordCellView.h"

namespace {

constexpr double kLabelLeft = 30, kLabelRightGap = 10, kLabelHeight = 20;

} // namespace

std::shared_ptr<HotWordCellView> HotWordCellView::create() {
    auto cell = std::make_shared<HotWordCellView>();
    cell->configUI();
    return cell;
}

void HotWordCellView::configUI() {
    std::weak_ptr<ui::Responder> weak = weak_from_this();
    delBtn_ = CommandWordCellView::rowButton(*this, CommandWordCellView::kDeleteImageName, [weak] {
        if (auto self = weak.lock()) static_cast<HotWordCellView&>(*self).delBtnClicked();
    });
    contentLabel_ = CommandWordCellView::rowLabel();
    addSubview(contentLabel_);
    contentLabel_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(leftAnchor()).offset(kLabelLeft);
        m.right().equalTo(delBtn_->leftAnchor()).offset(-kLabelRightGap);
        m.height().equalTo(kLabelHeight);
        m.centerY().equalTo(centerYAnchor());
    });
    setModel(nullptr);
}

void HotWordCellView::setModel(std::shared_ptr<SVVoiceCommandItem> model) {
    model_ = std::move(model);
    if (model_) contentLabel_->setStringValue(model_->customCmd().value_or(""));
    contentLabel_->setHidden(!model_);
    delBtn_->setHidden(!model_);
}

void HotWordCellView::delBtnClicked() {
    if (delegate_) delegate_->hotWordCellViewDeleteBtnClickedWithModel(*this, model_);
}
