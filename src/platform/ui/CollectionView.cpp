/*
 * Shows a data source's items as subviews of one flipped document view that scrolls. reloadData
 * rebuilds the items and placeItems gives them their frames; a resize or layout pass repeats only
 * the placing. Factories must be registered before the reload that asks for their identifiers, and
 * at most one item is selected.
 */
#include "platform/ui/CollectionView.h"

#include "platform/ui/Event.h"

#include <algorithm>

namespace ui {

CollectionView::CollectionView(Rect frame) : ScrollView(frame), document_(std::make_shared<View>()) {
    // Rows run from the top down, and the first row rests at the top of the visible area.
    document_->setFlipped(true);
    contentView()->setFlipped(true);
    setDocumentView(document_);
}

void CollectionView::setContentInsets(EdgeInsets insets) {
    insets_ = insets;
    placeItems();
}

void CollectionView::registerItem(ItemFactory factory, const std::string& identifier) {
    factories_[identifier] = std::move(factory);
}

// Pooled items go first and leave the pool, so none is handed out twice. A reused item was only
// deselected, so the data source must refill its content. An unregistered identifier gives null.
std::shared_ptr<CollectionViewItem> CollectionView::makeItem(const std::string& identifier, IndexPath) {
    if (auto it = reusable_.find(identifier); it != reusable_.end()) {
        auto item = it->second;
        reusable_.erase(it);
        return item;
    }
    auto factory = factories_.find(identifier);
    if (factory == factories_.end()) return nullptr;
    auto item = factory->second();
    item->setReuseIdentifier(identifier);
    return item;
}

void CollectionView::reloadData() {
    selection_.reset();
    // The old items enter the pool before the data source is asked, so makeItem can hand them out
    // again during this same reload.
    for (Placed& placed : items_) {
        placed.item->removeFromSuperview();
        placed.item->setSelected(false);
        reusable_.emplace(placed.item->reuseIdentifier(), std::move(placed.item));
    }
    items_.clear();
    if (!dataSource_) return;
    const int sections = dataSource_->numberOfSections(*this);
    for (int section = 0; section < sections; ++section) {
        const int count = dataSource_->numberOfItems(*this, section);
        for (int index = 0; index < count; ++index) {
            const IndexPath path{section, index};
            // A null item is skipped and leaves no gap, because only the items kept here are laid
            // out.
            if (auto item = dataSource_->itemForIndexPath(*this, path)) {
                document_->addSubview(item);
                items_.push_back({path, std::move(item)});
            }
        }
    }
    placeItems();
}

void CollectionView::placeItems() {
    std::vector<IndexPath> paths;
    paths.reserve(items_.size());
    for (const Placed& placed : items_)
        paths.push_back(placed.path);
    const double width = contentSize().width;
    double height = 0;
    const std::vector<Rect> frames = layout_.frames(paths, width, insets_, height);
    // Relies on the layout returning one frame for each path, in the same order.
    for (std::size_t i = 0; i < items_.size(); ++i)
        items_[i].item->setFrame(frames[i]);
    // The document fills the visible area at least, so a click below the last row still reaches the grid.
    document_->setFrame({0, 0, width, std::max(height, contentSize().height)});
    reflectScrolledClipView();
}

const CollectionView::Placed* CollectionView::placedAt(IndexPath indexPath) const {
    for (const Placed& placed : items_)
        if (placed.path == indexPath) return &placed;
    return nullptr;
}

std::shared_ptr<CollectionViewItem> CollectionView::itemAtIndexPath(IndexPath indexPath) const {
    const Placed* placed = placedAt(indexPath);
    return placed ? placed->item : nullptr;
}

void CollectionView::selectItem(IndexPath indexPath) {
    const Placed* next = placedAt(indexPath);
    // An unknown path leaves the current selection alone.
    if (!next) return;
    if (selection_) {
        // Deselecting comes first, so selecting the already selected item again leaves it
        // selected.
        if (const Placed* previous = placedAt(*selection_)) previous->item->setSelected(false);
    }
    selection_ = indexPath;
    next->item->setSelected(true);
}

void CollectionView::mouseDown(const Event& event) {
    // Item frames are in the document's coordinates, so the click is converted there and scrolling
    // is accounted for.
    const Point inDocument = document_->convertPoint(event.locationInWindow, nullptr);
    for (const Placed& placed : items_) {
        if (placed.item->frame().contains(inDocument)) {
            selectItem(placed.path);
            return;
        }
    }
    ScrollView::mouseDown(event);
}

void CollectionView::setFrame(Rect frame) {
    ScrollView::setFrame(frame);
    // Placed after the base class has taken the new frame, since the content width decides the
    // layout.
    placeItems();
}

void CollectionView::layout() {
    ScrollView::layout();
    placeItems();
}

} // namespace ui
