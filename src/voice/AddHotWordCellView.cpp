#include "voice/AddHotWordCellView.h"

#include "platform/ui/ConstraintMaker.h"

namespace {

constexpr ui::Color kText{38 / 255.0, 12 / 255.0, 12 / 255.0, 1};
constexpr double kFontSize = 16, kRightInset = 5;

} // namespace

std::shared_ptr<AddHotWordCellView> AddHotWordCellView::create() {
    auto cell = std::make_shared<AddHotWordCellView>();
    cell->configUI();
    return cell;
}

void AddHotWordCellView::configUI() {
    contentField_ = std::make_shared<SVTextField>();
    contentField_->setFont(ui::Font::systemFont(kFontSize));
    contentField_->setTextColor(kText);
    contentField_->setBordered(false);
    contentField_->setBezeled(false);
    contentField_->setDrawsBackground(false);
    contentField_->setDelegate(this);
    std::weak_ptr<ui::Responder> weak = weak_from_this();
    contentField_->setAction([weak](ui::Control&) {
        if (auto self = weak.lock()) static_cast<AddHotWordCellView&>(*self).insertNewline();
    });
    addSubview(contentField_);
    contentField_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(*this);
        m.top().equalTo(*this);
        m.bottom().equalTo(*this);
        m.right().equalTo(rightAnchor()).offset(-kRightInset);
    });
}

void AddHotWordCellView::setStringValue(std::string value) {
    stringValue_ = std::move(value);
    contentField_->setStringValue(stringValue_);
}

void AddHotWordCellView::controlTextDidBeginEditing(ui::TextField&) {
    if (inputBeginBlock_) inputBeginBlock_();
}

void AddHotWordCellView::controlTextDidEndEditing(ui::TextField& field) {
    if (inputEndBlock_) inputEndBlock_(field.stringValue());
}

void AddHotWordCellView::insertNewline() {
    if (insertNewlineBlock_) insertNewlineBlock_();
}
