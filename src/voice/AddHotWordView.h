// The hot-word entry panel: ten entry rows, one word or phrase each, and a create button that sends every
// filled row to the server as one hot-word record; after a success the rows are emptied and the hot-word
// list is told to reload.
#pragma once

#include "core/net/SVHttpResult.h"
#include "platform/ui/TableView.h"
#include "shell/widgets/SVBaseView.h"
#include "shell/widgets/SVButton.h"
#include "shell/widgets/SVLabel.h"
#include "voice/AddHotWordCellView.h"

#include <cstdint>
#include <string>
#include <vector>

class AddHotWordView : public SVBaseView, public ui::TableView::DataSource {
public:
    static constexpr const char* kUpdateHotWordListNotification = "kUpdateHotWordListNotification";
    static constexpr int kEntryRows = 10;
    static constexpr double kRowHeight = 40;

    static std::shared_ptr<AddHotWordView> create();
    AddHotWordView() = default;

    void configUI() override;
    void configTitle() override;

    // Ten empty entries, and texts of an editing that ends from now on are dropped until a row is edited.
    void resetData();
    void createBtnClicked();
    // Shows that row and gives its field the keyboard; past the last row nothing moves.
    void nextTextFieldInput(std::int64_t row);

    int numberOfRowsInTableView(ui::TableView& table) override;
    std::shared_ptr<ui::TableCellView> viewForTableColumn(ui::TableView& table, const std::string& column,
                                                          int row) override;
    std::shared_ptr<ui::TableRowView> rowViewForRow(ui::TableView& table, int row) override;

    const std::vector<std::string>& dataArr() const { return dataArr_; }
    std::int64_t currentInputRow() const { return currentInputRow_; }
    bool isClear() const { return isClear_; }
    const std::shared_ptr<SVLabel>& tipLabel() const { return tipLabel_; }
    const std::shared_ptr<ui::TableView>& tableView() const { return tableView_; }
    const std::shared_ptr<SVButton>& createBtn() const { return createBtn_; }

private:
    void setUpLook();
    std::weak_ptr<AddHotWordView> weakSelf();
    void bindRow(AddHotWordCellView& cell, int row);
    // Ends the editing in progress, so a word typed without Return reaches the entries.
    void commitEditingRow();
    void createFinished(bool success, const SVHttpResult& result);

    std::vector<std::string> dataArr_;
    std::int64_t currentInputRow_ = 0;
    bool isClear_ = false;
    std::shared_ptr<SVLabel> tipLabel_;
    std::shared_ptr<ui::TableView> tableView_;
    std::shared_ptr<SVButton> createBtn_;
};
