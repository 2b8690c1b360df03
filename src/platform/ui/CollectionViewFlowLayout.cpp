#include "platform/ui/CollectionViewFlowLayout.h"

#include <algorithm>

namespace ui {

std::vector<Rect> CollectionViewFlowLayout::frames(const std::vector<IndexPath>& items, double width,
                                                   EdgeInsets insets, double& contentHeight) const {
    std::vector<Rect> out;
    out.reserve(items.size());
    const double right = width - insets.right;
    double x = insets.left;
    double y = insets.top;
    double rowHeight = 0;
    for (const IndexPath& path : items) {
        const Size size = delegate_ ? delegate_->sizeForItem(path) : kDefaultItemSize;
        // A row always takes its first item, even one wider than the room.
        if (x > insets.left && x + size.width > right) {
            y += rowHeight + lineSpacing_;
            x = insets.left;
            rowHeight = 0;
        }
        out.push_back({x, y, size.width, size.height});
        x += size.width + interitemSpacing_;
        rowHeight = std::max(rowHeight, size.height);
    }
    contentHeight = y + rowHeight + insets.bottom;
    return out;
}

} // namespace ui
