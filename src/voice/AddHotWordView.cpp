#include "voice/AddHotWordView.h"

#include "core/HNLLocalizedString.h"
#include "platform/foundation/Context.h"
#include "platform/ui/ConstraintMaker.h"
#include "platform/ui/Window.h"
#include "voice/CommandWordRowView.h"
#include "voice/SVCommandText.h"
#include "voice/SVCommandViewModel.h"

#include <nlohmann/json.hpp>

namespace {

constexpr ui::Color kAccent{12 / 255.0, 165 / 255.0, 192 / 255.0, 1};
constexpr ui::Color kTip{112 / 255.0, 112 / 255.0, 112 / 255.0, 1};
constexpr double kCornerRadius = 16, kShadowRadius = 5, kShadowAlpha = 0.5;
constexpr double kTipTop = 40, kTipLeft = 30, kTipHeight = 17, kTipFont = 12;
constexpr double kTableGap = 15;
constexpr double kCreateBottomGap = 10, kCreateWidth = 85, kCreateHeight = 31, kCreateRadius = 4;

std::string text(const char* key) {
    return HNLLocalizedString::hnlAppLocalizedString(key);
}

} // namespace

std::shared_ptr<AddHotWordView> AddHotWordView::create() {
    auto view = std::make_shared<AddHotWordView>();
    view->setUpLook();
    view->configUI();
    view->configTitle();
    return view;
}

std::weak_ptr<AddHotWordView> AddHotWordView::weakSelf() {
    return std::static_pointer_cast<AddHotWordView>(shared_from_this());
}

void AddHotWordView::setUpLook() {
    layer().setBackgroundColor(ui::Color::white());
    layer().setCornerRadius(kCornerRadius);
    layer().setMasksToBounds(false);
    layer().setShadow({ui::Color{kTip.red, kTip.green, kTip.blue, kShadowAlpha}, {0, 0}, 1, kShadowRadius});
}

void AddHotWordView::configUI() {
    currentInputRow_ = 0;
    resetData();

    tipLabel_ = std::make_shared<SVLabel>();
    tipLabel_->setFont(ui::Font::systemFont(kTipFont));
    tipLabel_->setTextColor(kTip);
    tipLabel_->setAlignment(ui::TextAlignment::Left);
    addSubview(tipLabel_);
    tipLabel_->make([&](ui::ConstraintMaker& m) {
        m.top().equalTo(topAnchor()).offset(kTipTop);
        m.left().equalTo(leftAnchor()).offset(kTipLeft);
        m.width().greaterThanOrEqualTo(0);
        m.height().equalTo(kTipHeight);
    });

    createBtn_ = std::make_shared<SVButton>();
    createBtn_->setBordered(false);
    createBtn_->layer().setBackgroundColor(kAccent);
    createBtn_->layer().setCornerRadius(kCreateRadius);
    createBtn_->setTitleColor(ui::Color::white());
    std::weak_ptr<AddHotWordView> weak = weakSelf();
    createBtn_->setAction([weak](ui::Control&) {
        if (auto self = weak.lock()) self->createBtnClicked();
    });
    addSubview(createBtn_);
    createBtn_->make([&](ui::ConstraintMaker& m) {
        m.size().equalTo(ui::Size{kCreateWidth, kCreateHeight});
        m.bottom().equalTo(bottomAnchor()).offset(-kCreateBottomGap);
        m.centerX().equalTo(centerXAnchor());
    });

    tableView_ = CommandWordRowView::stripedTable(this, kRowHeight);
    addSubview(tableView_);
    tableView_->make([&](ui::ConstraintMaker& m) {
        m.left().equalTo(*this);
        m.right().equalTo(*this);
        m.top().equalTo(tipLabel_->bottomAnchor()).offset(kTableGap);
        m.bottom().equalTo(createBtn_->topAnchor()).offset(-kTableGap);
    });
    tableView_->reloadData();
}

void AddHotWordView::configTitle() {
    tipLabel_->setStringValue(text("点击此处添加热词,每行一个"));
    createBtn_->setTitle(text("创建"));
}

void AddHotWordView::resetData() {
    dataArr_.assign(kEntryRows, std::string());
    isClear_ = true;
}

int AddHotWordView::numberOfRowsInTableView(ui::TableView&) {
    return std::max(static_cast<int>(dataArr_.size()), kEntryRows);
}

std::shared_ptr<ui::TableCellView> AddHotWordView::viewForTableColumn(ui::TableView& table,
                                                                      const std::string& column, int row) {
    auto cell = std::static_pointer_cast<AddHotWordCellView>(table.makeViewWithIdentifier(column));
    if (!cell) {
        cell = AddHotWordCellView::create();
        cell->setIdentifier(column);
    }
    cell->setStringValue(static_cast<std::size_t>(row) < dataArr_.size()
                             ? dataArr_[static_cast<std::size_t>(row)]
                             : std::string());
    bindRow(*cell, row);
    return cell;
}

void AddHotWordView::bindRow(AddHotWordCellView& cell, int row) {
    std::weak_ptr<AddHotWordView> weak = weakSelf();
    cell.setInputBeginBlock([weak, row] {
        if (auto self = weak.lock()) {
            self->isClear_ = false;
            self->currentInputRow_ = row;
        }
    });
    cell.setInputEndBlock([weak, row](const std::string& typed) {
        auto self = weak.lock();
        if (self && !self->isClear_ && static_cast<std::size_t>(row) < self->dataArr_.size())
            self->dataArr_[static_cast<std::size_t>(row)] = typed;
    });
    cell.setInsertNewlineBlock([weak, row] {
        if (auto self = weak.lock()) self->nextTextFieldInput(row + 1);
    });
}

std::shared_ptr<ui::TableRowView> AddHotWordView::rowViewForRow(ui::TableView&, int row) {
    return std::make_shared<CommandWordRowView>(row);
}

void AddHotWordView::nextTextFieldInput(std::int64_t row) {
    auto cell = std::static_pointer_cast<AddHotWordCellView>(tableView_->viewAtRow(static_cast<int>(row)));
    if (!cell || !window()) return;
    tableView_->scrollRowToVisible(static_cast<int>(row));
    window()->makeFirstResponder(cell->contentField().get());
}

void AddHotWordView::commitEditingRow() {
    auto cell = std::static_pointer_cast<AddHotWordCellView>(
        tableView_->viewAtRow(static_cast<int>(currentInputRow_)));
    if (!cell || !window()) return;
    // Focusing the field it already has would change nothing: leave it first, then edit it anew.
    window()->makeFirstResponder(nullptr);
    window()->makeFirstResponder(cell->contentField().get());
}

void AddHotWordView::createBtnClicked() {
    commitEditingRow();
    nlohmann::json words = nlohmann::json::array();
    for (const std::string& entry : dataArr_)
        if (!entry.empty()) words.push_back(entry);
    if (words.empty()) return;
    auto item = std::make_shared<SVVoiceCommandItem>();
    item->setCustomCmd(words.dump());
    item->setTypeIndex(SVVoiceCommandItem::Phrase);
    std::weak_ptr<AddHotWordView> weak = weakSelf();
    SVCommandViewModel::sharedInstance().requestCreateCustomizeCmd(
        item, [weak](bool success, const SVHttpResult& result) {
            if (auto self = weak.lock()) self->createFinished(success, result);
        });
}

void AddHotWordView::createFinished(bool success, const SVHttpResult& result) {
    if (!success) return SVCommandText::showFailure("创建失败", result);
    resetData();
    // The field still being edited leaves now; with the entries reset its text is dropped.
    if (window()) window()->makeFirstResponder(nullptr);
    tableView_->reloadData();
    platform::Context::current().notificationCenter().post(kUpdateHotWordListNotification);
}
