// Places a collection view's items in rows, left to right, each at the size its delegate gives, wrapping
// to a new row when the next item would pass the right inset.
#pragma once

#include "platform/ui/EdgeInsets.h"
#include "platform/ui/IndexPath.h"
#include "platform/ui/Rect.h"

#include <vector>

namespace ui {

class CollectionViewFlowLayout {
public:
    class Delegate {
    public:
        virtual ~Delegate() = default;
        virtual Size sizeForItem(IndexPath indexPath) = 0;
    };

    static constexpr Size kDefaultItemSize{50, 50};

    // The delegate outlives the layout (it owns the grid that owns the layout), so it is not held.
    void setDelegate(Delegate* delegate) { delegate_ = delegate; }
    double minimumLineSpacing() const { return lineSpacing_; }
    void setMinimumLineSpacing(double spacing) { lineSpacing_ = spacing; }
    double minimumInteritemSpacing() const { return interitemSpacing_; }
    void setMinimumInteritemSpacing(double spacing) { interitemSpacing_ = spacing; }

    // Frames from the top-left of a flipped document `width` wide, in item order, sections one after
    // the other; `contentHeight` receives the height the document needs including the insets.
    std::vector<Rect> frames(const std::vector<IndexPath>& items, double width, EdgeInsets insets,
                             double& contentHeight) const;

private:
    Delegate* delegate_ = nullptr;
    double lineSpacing_ = 10;
    double interitemSpacing_ = 10;
};

} // namespace ui
