/*
 * Builds rows from a data source and stacks them in a document view that scrolls. reloadData first
 * returns the old cells to the pool and then asks for each row, so the data source can take cells
 * back with makeViewWithIdentifier while it answers. Frames are set in placeRows alone, which runs
 * after a reload, a new row height, a resize and a layout pass.
 */
#include "platform/ui/TableView.h"

#include <algorithm>

namespace ui {

TableView::TableView(Rect frame) : ScrollView(frame), document_(std::make_shared<View>()) {
    // Rows run from the top down, and the first row rests at the top of the visible area.
    document_->setFlipped(true);
    contentView()->setFlipped(true);
    setDocumentView(document_);
}

void TableView::setRowHeight(double height) {
    rowHeight_ = height;
    placeRows();
}

std::shared_ptr<TableCellView> TableView::makeViewWithIdentifier(const std::string& identifier) {
    const auto it = reusable_.find(identifier);
    if (it == reusable_.end()) return nullptr;
    // The cell leaves the pool as it is handed out; otherwise two rows could be given the same
    // view.
    auto cell = it->second;
    reusable_.erase(it);
    return cell;
}

void TableView::reloadData() {
    for (Row& row : rows_) {
        row.rowView->removeFromSuperview();
        if (row.cell) {
            row.cell->removeFromSuperview();
            // Several cells may share an identifier, and the multimap keeps an entry for each. Row
            // views are not pooled: the table lets go of them when the rows are cleared.
            reusable_.emplace(row.cell->identifier(), std::move(row.cell));
        }
    }
    rows_.clear();
    // Without a data source the table ends up empty, but the document still has to shrink to the
    // visible area.
    if (!dataSource_) return placeRows();
    const int count = dataSource_->numberOfRowsInTableView(*this);
    for (int index = 0; index < count; ++index) {
        Row row{dataSource_->rowViewForRow(*this, index), nullptr};
        if (!row.rowView) row.rowView = std::make_shared<TableRowView>();
        // A row may have no cell; it keeps its place and its background all the same.
        row.cell = dataSource_->viewForTableColumn(*this, column_, index);
        if (row.cell) row.rowView->addSubview(row.cell);
        document_->addSubview(row.rowView);
        rows_.push_back(std::move(row));
    }
    placeRows();
}

void TableView::placeRows() {
    const double width = contentSize().width;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        // Row 3 at a height of 24 starts at y = 72. The cell below is placed in its row view's
        // coordinates, so it starts at 0.
        rows_[i].rowView->setFrame({0, static_cast<double>(i) * rowHeight_, width, rowHeight_});
        if (rows_[i].cell) rows_[i].cell->setFrame({0, 0, width, rowHeight_});
    }
    // The document fills the visible area at least, so the background reaches below the last row.
    document_->setFrame(
        {0, 0, width, std::max(static_cast<double>(rows_.size()) * rowHeight_, contentSize().height)});
    reflectScrolledClipView();
}

std::shared_ptr<TableCellView> TableView::viewAtRow(int row) const {
    // Null means either a row out of range or a row without a cell.
    return row >= 0 && row < numberOfRows() ? rows_[static_cast<std::size_t>(row)].cell : nullptr;
}

std::shared_ptr<TableRowView> TableView::rowViewAtRow(int row) const {
    return row >= 0 && row < numberOfRows() ? rows_[static_cast<std::size_t>(row)].rowView : nullptr;
}

void TableView::scrollRowToVisible(int row) {
    if (row < 0 || row >= numberOfRows()) return;
    // A row already in full view moves nothing. With y 50 to 150 visible and rows of 24, row 6
    // spans 144 to 168 and scrolls the view to y = 68, while row 1 starts at 24, above the view,
    // and scrolls it to 24.
    const Rect visible = documentVisibleRect();
    const double top = row * rowHeight_;
    const double bottom = top + rowHeight_;
    if (top < visible.origin.y)
        scrollToPoint({visible.origin.x, top});
    else if (bottom > visible.origin.y + visible.size.height)
        scrollToPoint({visible.origin.x, bottom - visible.size.height});
}

void TableView::setFrame(Rect frame) {
    // The scroll view takes the frame first, because placeRows measures the rows by contentSize.
    ScrollView::setFrame(frame);
    placeRows();
}

void TableView::layout() {
    ScrollView::layout();
    placeRows();
}

} // namespace ui
