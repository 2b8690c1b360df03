// A scrolling grid of items laid out by a flow layout: its data source names the sections, counts the
// items and hands out cells, which the grid reuses by identifier across reloads; a click selects the
// item under it, one at a time.
#pragma once

#include "platform/ui/CollectionViewFlowLayout.h"
#include "platform/ui/CollectionViewItem.h"
#include "platform/ui/ScrollView.h"

#include <functional>
#include <map>
#include <optional>

namespace ui {

class CollectionView : public ScrollView {
public:
    class DataSource {
    public:
        virtual ~DataSource() = default;
        virtual int numberOfSections(CollectionView&) { return 1; }
        virtual int numberOfItems(CollectionView& view, int section) = 0;
        virtual std::shared_ptr<CollectionViewItem> itemForIndexPath(CollectionView& view,
                                                                     IndexPath indexPath) = 0;
    };
    using ItemFactory = std::function<std::shared_ptr<CollectionViewItem>()>;

    explicit CollectionView(Rect frame = {});

    // The data source owns the grid, so it is not held.
    void setDataSource(DataSource* source) { dataSource_ = source; }
    CollectionViewFlowLayout& collectionViewLayout() { return layout_; }
    EdgeInsets contentInsets() const { return insets_; }
    void setContentInsets(EdgeInsets insets);

    void registerItem(ItemFactory factory, const std::string& identifier);
    // A cell made for `identifier` that the last reload let go, or a new one from the registered factory.
    std::shared_ptr<CollectionViewItem> makeItem(const std::string& identifier, IndexPath indexPath);

    // Asks the data source again; earlier cells go back to the reuse pool and the selection is cleared.
    void reloadData();
    std::shared_ptr<CollectionViewItem> itemAtIndexPath(IndexPath indexPath) const;
    std::size_t numberOfVisibleItems() const { return items_.size(); }

    std::optional<IndexPath> selectionIndexPath() const { return selection_; }
    // Selects one item, deselecting the one before; a path outside the items selects nothing.
    void selectItem(IndexPath indexPath);

    void mouseDown(const Event& event) override;
    void setFrame(Rect frame) override;
    void layout() override;

private:
    struct Placed {
        IndexPath path;
        std::shared_ptr<CollectionViewItem> item;
    };
    void placeItems();
    const Placed* placedAt(IndexPath indexPath) const;

    std::shared_ptr<View> document_;
    CollectionViewFlowLayout layout_;
    DataSource* dataSource_ = nullptr;
    EdgeInsets insets_;
    std::map<std::string, ItemFactory> factories_;
    std::multimap<std::string, std::shared_ptr<CollectionViewItem>> reusable_;
    std::vector<Placed> items_;
    std::optional<IndexPath> selection_;
};

} // namespace ui
