// A scrolling list of one column of rows of one height, from the top down: its data source counts the
// rows and hands out each row's cell and the row view behind it; cells go back to a pool at each reload
// and are handed out again by identifier. Rows are not selectable.
#pragma once

#include "platform/ui/ScrollView.h"
#include "platform/ui/TableCellView.h"
#include "platform/ui/TableRowView.h"

#include <map>

namespace ui {

class TableView : public ScrollView {
public:
    class DataSource {
    public:
        virtual ~DataSource() = default;
        virtual int numberOfRowsInTableView(TableView& table) = 0;
        // The cell of the row, for the column of that identifier.
        virtual std::shared_ptr<TableCellView> viewForTableColumn(TableView& table, const std::string& column,
                                                                  int row) = 0;
        // The view behind the row; a plain one when none is given.
        virtual std::shared_ptr<TableRowView> rowViewForRow(TableView&, int) { return nullptr; }
    };

    static constexpr double kDefaultRowHeight = 24;

    explicit TableView(Rect frame = {});

    // The data source owns the table, so it is not held.
    void setDataSource(DataSource* source) { dataSource_ = source; }
    const std::string& columnIdentifier() const { return column_; }
    void setColumnIdentifier(std::string identifier) { column_ = std::move(identifier); }
    double rowHeight() const { return rowHeight_; }
    void setRowHeight(double height);

    // A cell of that identifier that the last reload let go; none when the pool has none.
    std::shared_ptr<TableCellView> makeViewWithIdentifier(const std::string& identifier);

    // Asks the data source again; the earlier cells go back to the pool.
    void reloadData();
    int numberOfRows() const { return static_cast<int>(rows_.size()); }
    std::shared_ptr<TableCellView> viewAtRow(int row) const;
    std::shared_ptr<TableRowView> rowViewAtRow(int row) const;
    // Scrolls the least that shows the whole row.
    void scrollRowToVisible(int row);

    void setFrame(Rect frame) override;
    void layout() override;

private:
    struct Row {
        std::shared_ptr<TableRowView> rowView;
        std::shared_ptr<TableCellView> cell;
    };
    void placeRows();

    std::shared_ptr<View> document_;
    DataSource* dataSource_ = nullptr;
    std::string column_;
    double rowHeight_ = kDefaultRowHeight;
    std::multimap<std::string, std::shared_ptr<TableCellView>> reusable_;
    std::vector<Row> rows_;
};

} // namespace ui
