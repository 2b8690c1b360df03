/*
 * Scrolls by moving its own bounds origin while the document's frame stays put; a new document
 * starts at its own origin.
 */
#include "platform/ui/ClipView.h"

#include <algorithm>

namespace ui {

ClipView::ClipView(Rect frame) : View(frame) {
    layer().setMasksToBounds(true);
}

void ClipView::setDocumentView(std::shared_ptr<View> document) {
    if (document_) document_->removeFromSuperview();
    document_ = std::move(document);
    if (document_) addSubview(document_);
    scrollToPoint(document_ ? document_->frame().origin : Point{});
}

Rect ClipView::documentRect() const {
    return document_ ? document_->frame() : Rect{};
}

Point ClipView::constrainScrollPoint(Point point) const {
    const Rect doc = documentRect();
    const Size size = bounds().size;
    auto clamp = [](double v, double low, double span) {
        // A document smaller than the view has a negative span, raised to 0 to pin it at `low`;
        // one 300 high in a view of 100 scrolls over 200.
        return std::clamp(v, low, low + std::max(0.0, span));
    };
    return {clamp(point.x, doc.x(), doc.width() - size.width),
            clamp(point.y, doc.y(), doc.height() - size.height)};
}

void ClipView::scrollToPoint(Point point) {
    setBoundsOrigin(constrainScrollPoint(point));
}

} // namespace ui
