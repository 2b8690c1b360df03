/*
 * Reloads a table from a small data source and checks row layout, reuse of cells and scrolling to
 * a row. The source asks the table's pool for a cell before making one and counts those it makes,
 * so the count shows whether reuse works. Tests change the source's row count and must call
 * reloadData for the table to follow.
 */
#include "platform/ui/TableView.h"

#include "UiTest.h"

namespace ui::testing {
namespace {

// A source of `count` rows whose cells come from the table's pool when it has one, counting the cells it
// had to make, with a row view of its own for every other row.
class RowSource : public TableView::DataSource {
public:
    int count = 5;
    int made = 0;

    int numberOfRowsInTableView(TableView&) override { return count; }
    std::shared_ptr<TableCellView> viewForTableColumn(TableView& table, const std::string& column,
                                                      int) override {
        auto cell = table.makeViewWithIdentifier(column);
        if (cell) return cell;
        ++made;
        cell = std::make_shared<TableCellView>();
        // The identifier is what the pool looks cells up by, so without it this cell could not be
        // handed out again.
        cell->setIdentifier(column);
        return cell;
    }
    std::shared_ptr<TableRowView> rowViewForRow(TableView&, int row) override {
        // Odd rows return null, and the table must then supply a row view itself: the layout test
        // reads a frame for all five rows.
        return row % 2 ? nullptr : std::make_shared<TableRowView>();
    }
};

class TableViewTest : public UiTest {
protected:
    void SetUp() override {
        table->setDataSource(&source);
        table->setColumnIdentifier("listCell");
        table->setRowHeight(40);
    }

    // Declared before the table, which is given its address, so the source is destroyed after the
    // table.
    RowSource source;
    std::shared_ptr<TableView> table = std::make_shared<TableView>(Rect{0, 0, 300, 200});
};

TEST_F(TableViewTest, RowsRunFromTheTopAtTheRowHeightAndFillTheWidth) {
    table->reloadData();
    ASSERT_EQ(table->numberOfRows(), 5);
    for (int row = 0; row < 5; ++row) {
        // The document is flipped, so row 3 starts 120 points below the top. The cell's frame is
        // relative to its row view and therefore starts at 0.
        EXPECT_EQ(table->rowViewAtRow(row)->frame(), (Rect{0, 40.0 * row, 300, 40})) << row;
        EXPECT_EQ(table->viewAtRow(row)->frame(), (Rect{0, 0, 300, 40})) << row;
        EXPECT_EQ(table->viewAtRow(row)->superview(), table->rowViewAtRow(row).get());
    }
    EXPECT_TRUE(table->documentView()->isFlipped());
    EXPECT_EQ(table->documentView()->frame().height(), 200);
    source.count = 8;
    table->reloadData();
    // Eight rows of 40 points make 320, taller than the 200-point table.
    EXPECT_EQ(table->documentView()->frame().height(), 320);
    EXPECT_FALSE(table->viewAtRow(8));
}

TEST_F(TableViewTest, ReloadHandsTheCellsOutAgainByIdentifier) {
    table->reloadData();
    table->reloadData();
    // The second reload got its five cells back from the pool and made none.
    EXPECT_EQ(source.made, 5);
    source.count = 7;
    table->reloadData();
    // Five cells are reused and two are new.
    EXPECT_EQ(source.made, 7);
    // All seven cells are in use, so the pool has nothing to give. Shrinking to two rows below
    // returns cells to it.
    EXPECT_FALSE(table->makeViewWithIdentifier("listCell"));
    source.count = 2;
    table->reloadData();
    EXPECT_TRUE(table->makeViewWithIdentifier("listCell"));
    EXPECT_FALSE(table->makeViewWithIdentifier("other"));
}

TEST_F(TableViewTest, ScrollingARowToVisibleMovesTheLeastThatShowsIt) {
    source.count = 10;
    table->reloadData();
    table->scrollRowToVisible(1);
    // Row 1 spans 40 to 80 and is already visible, so nothing moves.
    EXPECT_EQ(table->documentVisibleRect().y(), 0);
    table->scrollRowToVisible(9);
    // Row 9 ends at 400, so its lower edge is brought to the bottom of the 200-point view.
    EXPECT_EQ(table->documentVisibleRect().y(), 400 - 200);
    table->scrollRowToVisible(2);
    // Row 2 starts at 80, above the visible area, so this time the upper edge is aligned.
    EXPECT_EQ(table->documentVisibleRect().y(), 80);
    table->scrollRowToVisible(12);
    // Row 12 does not exist among ten rows, and the position stays as it was.
    EXPECT_EQ(table->documentVisibleRect().y(), 80);
}

} // namespace
} // namespace ui::testing
