// The view a scroll view looks through: its bounds origin is the scroll position in the document's
// coordinates, kept inside the document, and it runs down when the document does, so a flipped document
// starts at the top.
#pragma once

#include "platform/ui/View.h"

namespace ui {

class ClipView : public View {
public:
    explicit ClipView(Rect frame = {});

    const std::shared_ptr<View>& documentView() const { return document_; }
    void setDocumentView(std::shared_ptr<View> document);
    bool isFlipped() const override { return document_ && document_->isFlipped(); }

    // The document's frame, and the part of it that shows (the bounds).
    Rect documentRect() const;
    Rect documentVisibleRect() const { return bounds(); }
    // The nearest scroll position to `point` that keeps the view inside the document.
    Point constrainScrollPoint(Point point) const;
    void scrollToPoint(Point point);

private:
    std::shared_ptr<View> document_;
};

} // namespace ui
