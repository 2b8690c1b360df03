#include "platform/ui/CollectionView.h"

#include "UiTest.h"

namespace ui::testing {
namespace {

// A grid source with one section of `count` items of one size, counting the cells it had to make.
class GridSource : public CollectionView::DataSource, public CollectionViewFlowLayout::Delegate {
public:
    int count = 5;
    Size size{100, 40};
    int made = 0;

    int numberOfItems(CollectionView&, int) override { return count; }
    std::shared_ptr<CollectionViewItem> itemForIndexPath(CollectionView& view, IndexPath path) override {
        return view.makeItem("CELL", path);
    }
    Size sizeForItem(IndexPath) override { return size; }
};

class CollectionViewTest : public UiTest {
protected:
    void SetUp() override {
        grid->setDataSource(&source);
        grid->collectionViewLayout().setDelegate(&source);
        grid->collectionViewLayout().setMinimumLineSpacing(20);
        grid->collectionViewLayout().setMinimumInteritemSpacing(45);
        grid->setContentInsets({20, 0, 0, 100});
        grid->registerItem(
            [this] {
                ++source.made;
                return std::make_shared<CollectionViewItem>();
            },
            "CELL");
    }
    std::vector<bool> selection() const {
        std::vector<bool> out;
        for (int i = 0; i < source.count; ++i)
            out.push_back(grid->itemAtIndexPath({0, i})->isSelected());
        return out;
    }

    GridSource source;
    std::shared_ptr<CollectionView> grid = std::make_shared<CollectionView>(Rect{0, 0, 500, 300});
};

// 500 wide less 100 on the right leaves room for three 100-point items 45 apart (390) but not four.
TEST_F(CollectionViewTest, ItemsFlowInRowsFromTheTopInset) {
    grid->reloadData();
    ASSERT_EQ(grid->numberOfVisibleItems(), 5u);
    const std::vector<Rect> expected{
        {0, 20, 100, 40}, {145, 20, 100, 40}, {290, 20, 100, 40}, {0, 80, 100, 40}, {145, 80, 100, 40}};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(grid->itemAtIndexPath({0, i})->frame(), expected[i]) << i;
    // A short document fills the visible area; a long one is as tall as its rows and insets.
    EXPECT_EQ(grid->documentView()->frame().height(), 300);
    source.count = 20;
    grid->reloadData();
    EXPECT_EQ(grid->documentView()->frame().height(), 20 + 7 * 40 + 6 * 20);
    EXPECT_TRUE(grid->documentView()->isFlipped());
}

TEST_F(CollectionViewTest, ANewWidthReflowsTheItems) {
    grid->reloadData();
    grid->setFrame({0, 0, 700, 300});
    EXPECT_EQ(grid->itemAtIndexPath({0, 3})->frame(), (Rect{435, 20, 100, 40}));
    EXPECT_EQ(grid->itemAtIndexPath({0, 4})->frame(), (Rect{0, 80, 100, 40}));
}

TEST_F(CollectionViewTest, ReloadReusesTheCellsItLetGo) {
    grid->reloadData();
    const auto first = grid->itemAtIndexPath({0, 0});
    grid->reloadData();
    EXPECT_EQ(source.made, 5);
    EXPECT_EQ(grid->itemAtIndexPath({0, 0})->reuseIdentifier(), "CELL");
    EXPECT_NE(first, nullptr);
    source.count = 7;
    grid->reloadData();
    EXPECT_EQ(source.made, 7);
    EXPECT_EQ(grid->numberOfVisibleItems(), 7u);
    EXPECT_EQ(grid->documentView()->subviews().size(), 7u);
    EXPECT_FALSE(grid->makeItem("unknown", {0, 0}));
}

TEST_F(CollectionViewTest, OneSelectionAtATimeAndReloadClearsIt) {
    grid->reloadData();
    grid->selectItem({0, 1});
    grid->selectItem({0, 3});
    EXPECT_EQ(selection(), (std::vector<bool>{false, false, false, true, false}));
    grid->selectItem({0, 9});
    EXPECT_EQ(grid->selectionIndexPath(), (IndexPath{0, 3}));
    grid->reloadData();
    EXPECT_FALSE(grid->selectionIndexPath());
    EXPECT_EQ(selection(), std::vector<bool>(5, false));
}

TEST_F(CollectionViewTest, AClickSelectsTheItemUnderIt) {
    auto w = window({100, 100, 500, 300});
    w->contentView()->addSubview(grid);
    w->makeKeyAndOrderFront();
    grid->reloadData();
    ui.click(*grid->itemAtIndexPath({0, 4}));
    EXPECT_EQ(grid->selectionIndexPath(), (IndexPath{0, 4}));
    ui.click(*grid->itemAtIndexPath({0, 0}));
    EXPECT_EQ(selection(), (std::vector<bool>{true, false, false, false, false}));
}

} // namespace
} // namespace ui::testing
