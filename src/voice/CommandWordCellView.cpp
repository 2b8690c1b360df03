#include "voice/CommandWordCellView.h"

#include "platform/ui/ConstraintMaker.h"
#include "voice/CommandWordRowView.h"
#include "voice/SVCommandText.h"

#include <cstdio>

namespace {

constexpr ui::Color kText{38 / 255.0, 12 / 255.0, 12 / 255.0, 1};
constexpr double kFontSize = 16;
constexpr double kIconLeft = 20, kIconSide = 24;
constexpr double kGap = 15, kWordWidth = 120, kLabelHeight = 22, kContentRightGap = 10;
constexpr double kRecorderWidth = 100, kRecorderHeight = 22;
constexpr double kButtonSide = 40, kButtonRightGap = 20, kButtonGap = 5;

std::string iconName(std::int64_t typeIndex) {
    char name[32];
    std::snprintf(name, sizeof name, "4_commandType%ld_icon", static_cast<long>(typeIndex + 1));
    return name;
}

} // namespace

std::shared_ptr<CommandWordCellView> CommandWordCellView::create() {
    auto cell = std::make_shared<CommandWordCellView>();
    cell->configUI();
    return cell;
}

std::shared_ptr<SVLabel> CommandWordCellView::rowLabel() {
    auto label = std::make_shared<SVLabel>();
    label->setFont(ui::Font::systemFont(kFontSize));
    label->setTextColor(kText);
    label->setAlignment(ui::TextAlignment::Left);
    label->setLineBreakMode(ui::LineBreakMode::TruncatingTail);
    return label;
}

std::shared_ptr<SVButton> CommandWordCellView::rowButton(ui::View& cell, const char* imageName,
                                                         std::function<void()> action,
                                                         const ui::View* rightNeighbour) {
    auto button = std::make_shared<SVButton>();
    button->setBordered(false);
    button->setImage(ui::Image::named(imageName));
    button->setAction([action = std::move(action)](ui::Control&) { action(); });
    cell.addSubview(button);
    button->make([&](ui::ConstraintMaker& m) {
        m.size().equalTo(ui::Size{kButtonSide, kButtonSide});
        m.centerY().equalTo(cell.centerYAnchor());
        if (rightNeighbour)
            m.right().equalTo(rightNeighbour->leftAnchor()).offset(-kButtonGap);
        else
            m.right().equalTo(cell.rightAnchor()).offset(-kButtonRightGap);
    });
    return button;
}

void CommandWordCellView::configUI() {
    typeImageView_ = std::make_shared<ui::ImageView>();
    addSubview(typeImageView_);
    typeImageView_->make([&](ui::ConstraintMaker& m) {
        m.size().equalTo(ui::Size{kIconSide, kIconSide});
        m.left().equalTo(leftAnchor()).offset(kIconLeft);
        m.centerY().equalTo(centerYAnchor());
    });
    wordLabel_ = rowLabel();
    addSubview(wordLabel_);
    wordLabel_->make([&](ui::ConstraintMaker& m) {
        m.size().equalTo(ui::Size{kWordWidth, kLabelHeight});
        m.left().equalTo(typeImageView_->rightAnchor()).offset(kGap);
        m.centerY().equalTo(centerYAnchor());
    });
    buildButtons();
    contentLabel_ = rowLabel();
    addSubview(contentLabel_);
    contentLabel_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(wordLabel_->rightAnchor()).offset(kGap);
        m.right().equalTo(editBtn_->leftAnchor()).offset(-kContentRightGap);
        m.height().equalTo(kLabelHeight);
        m.centerY().equalTo(centerYAnchor());
    });
    buildRecorder();
    setModel(nullptr);
}

void CommandWordCellView::buildButtons() {
    const auto forward = [this](void (CommandWordCellView::*clicked)()) {
        std::weak_ptr<ui::Responder> weak = weak_from_this();
        return [weak, clicked] {
            if (auto self = weak.lock()) (static_cast<CommandWordCellView&>(*self).*clicked)();
        };
    };
    delBtn_ = rowButton(*this, kDeleteImageName, forward(&CommandWordCellView::delBtnClicked));
    editBtn_ = rowButton(*this, kEditImageName, forward(&CommandWordCellView::editBtnClicked), delBtn_.get());
}

// The recorder only shows the chord: a clear cover takes clicks on its face, and a shade in the row's
// stripe hides its own clear control.
void CommandWordCellView::buildRecorder() {
    shortcutsView_ = std::make_shared<ui::ShortcutRecorder>();
    shortcutsView_->setStyle(ui::ShortcutRecorder::Style::Flat);
    shortcutsView_->setDisplayOnly(true);
    addSubview(shortcutsView_);
    shortcutsView_->make([&](ui::ConstraintMaker& m) {
        m.size().equalTo(ui::Size{kRecorderWidth, kRecorderHeight});
        m.left().equalTo(wordLabel_->rightAnchor()).offset(kGap);
        m.centerY().equalTo(centerYAnchor());
    });
    coverView_ = std::make_shared<SVButton>();
    coverView_->setBordered(false);
    shadeView_ = std::make_shared<SVButton>();
    shadeView_->setBordered(false);
    for (const auto& piece : {coverView_, shadeView_})
        addSubview(piece);
    coverView_->make([&](ui::ConstraintMaker& m) {
        m.top().equalTo(*shortcutsView_);
        m.bottom().equalTo(*shortcutsView_);
        m.left().equalTo(*shortcutsView_);
        m.right().equalTo(shortcutsView_->rightAnchor()).offset(-ui::ShortcutRecorder::kClearWidth);
    });
    shadeView_->make([&](ui::ConstraintMaker& m) {
        m.top().equalTo(*shortcutsView_);
        m.bottom().equalTo(*shortcutsView_);
        m.right().equalTo(*shortcutsView_);
        m.left().equalTo(coverView_->rightAnchor());
    });
}

void CommandWordCellView::setModel(std::shared_ptr<SVVoiceCommandItem> model) {
    model_ = std::move(model);
    if (!model_) return showCommand(false, false);
    const std::int64_t typeIndex = model_->typeIndex();
    const bool isShortcut = typeIndex == SVVoiceCommandItem::Shortcuts;
    typeImageView_->setImage(ui::Image::named(iconName(typeIndex)));
    wordLabel_->setStringValue(model_->customCmd().value_or(""));
    contentLabel_->setStringValue(model_->customName().value_or(""));
    if (isShortcut) {
        shortcutsView_->setShortcutValue(SVCommandText::shortcutOf(model_->customName()));
        shadeView_->layer().setBackgroundColor(CommandWordRowView::stripeColor(row_));
    }
    showCommand(true, isShortcut);
}

void CommandWordCellView::showCommand(bool shown, bool isShortcut) {
    for (const auto& view :
         std::initializer_list<std::shared_ptr<ui::View>>{typeImageView_, wordLabel_, editBtn_, delBtn_})
        view->setHidden(!shown);
    contentLabel_->setHidden(!shown || isShortcut);
    for (const auto& view :
         std::initializer_list<std::shared_ptr<ui::View>>{shortcutsView_, coverView_, shadeView_})
        view->setHidden(!shown || !isShortcut);
}

void CommandWordCellView::editBtnClicked() {
    if (delegate_) delegate_->commandWordCellViewEditBtnClickedWithModel(*this, model_);
}

void CommandWordCellView::delBtnClicked() {
    if (delegate_) delegate_->commandWordCellViewDeleteBtnClickedWithModel(*this, model_);
}
