#include "voice/HotWordView.h"

#include "platform/foundation/Context.h"
#include "platform/ui/ConstraintMaker.h"
#include "voice/AddHotWordView.h"
#include "voice/CommandWordRowView.h"
#include "voice/SVCommandText.h"
#include "voice/SVCommandViewModel.h"
#include "voice/SVHotWordViewModel.h"

#include <algorithm>

std::shared_ptr<HotWordView> HotWordView::create() {
    auto view = std::make_shared<HotWordView>();
    view->buildTable();
    view->configUI();
    view->configData();
    return view;
}

void HotWordView::buildTable() {
    tableView_ = CommandWordRowView::stripedTable(this, kRowHeight);
    addSubview(tableView_);
    tableView_->make([&](ui::ConstraintMaker& m) { m.edges().equalTo(*this); });
}

void HotWordView::configUI() {
    tableView_->reloadData();
}

void HotWordView::configData() {
    std::weak_ptr<ui::Responder> weak = weak_from_this();
    listObserver_ = platform::Context::current().notificationCenter().addObserver(
        AddHotWordView::kUpdateHotWordListNotification, [weak](const platform::Notification&) {
            if (auto self = weak.lock()) static_cast<HotWordView&>(*self).configUI();
        });
}

void HotWordView::hotWordCellViewDeleteBtnClickedWithModel(HotWordCellView&,
                                                           const std::shared_ptr<SVVoiceCommandItem>& model) {
    if (!model) return;
    std::weak_ptr<ui::Responder> weak = weak_from_this();
    SVCommandViewModel::sharedInstance().requestDeleteCustomizeCmd(
        model, [weak](bool success, const SVHttpResult& result) {
            auto self = weak.lock();
            if (!self) return;
            if (success)
                static_cast<HotWordView&>(*self).configUI();
            else
                SVCommandText::showFailure("删除失败", result);
        });
}

int HotWordView::numberOfRowsInTableView(ui::TableView&) {
    return std::max(static_cast<int>(SVHotWordViewModel::sharedInstance().hotWordListArray().size()),
                    kMinimumRows);
}

std::shared_ptr<ui::TableCellView> HotWordView::viewForTableColumn(ui::TableView& table,
                                                                   const std::string& column, int row) {
    auto cell = std::static_pointer_cast<HotWordCellView>(table.makeViewWithIdentifier(column));
    if (!cell) {
        cell = HotWordCellView::create();
        cell->setIdentifier(column);
        cell->setDelegate(this);
    }
    const auto list = SVHotWordViewModel::sharedInstance().hotWordListArray();
    cell->setModel(static_cast<std::size_t>(row) < list.size() ? list[static_cast<std::size_t>(row)]
                                                               : nullptr);
    return cell;
}

std::shared_ptr<ui::TableRowView> HotWordView::rowViewForRow(ui::TableView&, int row) {
    return std::make_shared<CommandWordRowView>(row);
}
