// The device's hot words, one striped row each and at least ten rows; a row's delete button deletes its
// hot word at once. It reloads whenever the entry panel has created hot words.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/ui/TableView.h"
#include "shell/widgets/SVBaseView.h"
#include "voice/HotWordCellView.h"

class HotWordView : public SVBaseView, public ui::TableView::DataSource, public HotWordCellViewDelegate {
public:
    static constexpr int kMinimumRows = 10;
    static constexpr double kRowHeight = 52;

    static std::shared_ptr<HotWordView> create();
    HotWordView() = default;

    // Reloads the table.
    void configUI() override;
    void configData() override;

    void hotWordCellViewDeleteBtnClickedWithModel(HotWordCellView& cell,
                                                  const std::shared_ptr<SVVoiceCommandItem>& model) override;

    int numberOfRowsInTableView(ui::TableView& table) override;
    std::shared_ptr<ui::TableCellView> viewForTableColumn(ui::TableView& table, const std::string& column,
                                                          int row) override;
    std::shared_ptr<ui::TableRowView> rowViewForRow(ui::TableView& table, int row) override;

    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }

private:
    void buildTable();

    std::shared_ptr<ui::TableView> tableView_;
    platform::ObserverToken listObserver_;
};
