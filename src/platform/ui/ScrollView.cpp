/*
 * Arranges a clip view and two scrollers inside its bounds and keeps the scroller knobs in step
 * with the visible part of the document. Changes of size, style or scroller visibility go through
 * tile(), which sets the three frames and then refreshes the knobs. Scrolling moves the clip view
 * first and reads the position back from it, so the knobs show where it really ended up.
 */
#include "platform/ui/ScrollView.h"

#include "platform/ui/GraphicsContext.h"

#include <algorithm>

namespace ui {

ScrollView::ScrollView(Rect frame)
    : View(frame), clip_(std::make_shared<ClipView>()), vertical_(std::make_shared<Scroller>(true)),
      horizontal_(std::make_shared<Scroller>(false)) {
    // Both scrollers exist from the start; their hidden flag is the only record of whether the
    // view has them.
    vertical_->setHidden(true);
    horizontal_->setHidden(true);
    addSubview(clip_);
    addSubview(vertical_);
    addSubview(horizontal_);
    tile();
}

void ScrollView::setDocumentView(std::shared_ptr<View> document) {
    clip_->setDocumentView(std::move(document));
    reflectScrolledClipView();
}

void ScrollView::setHasVerticalScroller(bool has) {
    vertical_->setHidden(!has);
    tile();
}

void ScrollView::setHasHorizontalScroller(bool has) {
    horizontal_->setHidden(!has);
    tile();
}

void ScrollView::setScrollerStyle(Scroller::Style style) {
    style_ = style;
    vertical_->setStyle(style);
    horizontal_->setStyle(style);
    tile();
}

void ScrollView::setDrawsBackground(bool draws) {
    drawsBackground_ = draws;
    setNeedsDisplay(true);
}

void ScrollView::setBackgroundColor(Color color) {
    background_ = color;
    setNeedsDisplay(true);
}

void ScrollView::setFrame(Rect frame) {
    View::setFrame(frame);
    tile();
}

void ScrollView::layout() {
    View::layout();
    tile();
}

// Legacy scrollers take their width from the content; overlay ones float over its edge.
void ScrollView::tile() {
    const Rect b = bounds();
    const bool legacy = style_ == Scroller::Style::Legacy;
    const double width = legacy ? Scroller::kWidth : Scroller::kOverlayWidth;
    const double right = legacy && hasVerticalScroller() ? width : 0;
    const double bottom = legacy && hasHorizontalScroller() ? width : 0;
    // The strip for a legacy horizontal scroller is taken at the smallest y, so the content starts
    // above it. The max calls keep a view smaller than its scrollers from getting a negative size.
    const Rect content{b.x(), b.y() + bottom, std::max(0.0, b.width() - right),
                       std::max(0.0, b.height() - bottom)};
    // Read before the frame changes and applied again afterwards, so that the position survives
    // resizing and is fitted to the new size.
    const Point scroll = clip_->bounds().origin;
    clip_->setFrame(content);
    clip_->scrollToPoint(scroll);
    // A legacy scroller starts where the content ends; an overlay one is moved back by its width
    // to lie inside the content.
    vertical_->setFrame({content.maxX() - (legacy ? 0 : width), content.y(), width, content.height()});
    horizontal_->setFrame({content.x(), b.y() + (legacy ? 0 : bottom), content.width(), width});
    reflectScrolledClipView();
}

void ScrollView::scrollToPoint(Point point) {
    clip_->scrollToPoint(point);
    reflectScrolledClipView();
}

// In an unflipped document the top is the largest y, so this asks for the full height and relies
// on the clip view to hold it inside. A 1000 point document in a 300 point view asks for 1000 and
// lands at 700.
void ScrollView::scrollToTop() {
    if (!documentView()) return;
    if (documentView()->isFlipped())
        scrollToPoint({0, 0});
    else
        scrollToPoint({0, std::max(contentSize().height, documentView()->frame().height())});
}

void ScrollView::scrollToBottom() {
    if (!documentView()) return;
    if (documentView()->isFlipped())
        scrollToPoint({0, std::max(contentSize().height, documentView()->frame().height())});
    else
        scrollToPoint({0, 0});
}

void ScrollView::reflectScrolledClipView() {
    const Rect doc = clip_->documentRect();
    const Rect visible = clip_->documentVisibleRect();
    // Gives the knob's position from 0 to 1 and the share of the document in view. An offset of
    // 350 in a span of 1000 with 300 visible gives 350 / 700 = 0.5 and 0.3. A document that fits
    // has no room to scroll, so its value is 0 rather than a division by zero.
    auto knob = [](double offset, double span, double visibleSpan) {
        const double room = span - visibleSpan;
        return std::pair{room > 0 ? offset / room : 0.0, span > 0 ? std::min(1.0, visibleSpan / span) : 1.0};
    };
    // The vertical value counts from the document's top, which is its largest y unless it is flipped.
    const double fromTop = clip_->isFlipped() ? visible.y() - doc.y() : doc.maxY() - visible.maxY();
    auto [value, proportion] = knob(fromTop, doc.height(), visible.height());
    vertical_->setKnob(value, proportion);
    auto [hValue, hProportion] = knob(visible.x() - doc.x(), doc.width(), visible.width());
    horizontal_->setKnob(hValue, hProportion);
}

void ScrollView::scrollWheel(const Event& event) {
    if (!documentView()) {
        View::scrollWheel(event);
        return;
    }
    // A positive delta moves towards the document's top and left.
    const Point origin = clip_->bounds().origin;
    // A delta of 3 lines makes 30 points, subtracted from y in a flipped document and added in an
    // unflipped one.
    const double dy = event.deltaY * kLineScroll;
    scrollToPoint(
        {origin.x - event.deltaX * kLineScroll, clip_->isFlipped() ? origin.y - dy : origin.y + dy});
}

void ScrollView::draw(GraphicsContext& g, Rect) {
    if (drawsBackground_) g.fill(Path::rect(bounds()), background_, FillRule::NonZero);
}

} // namespace ui
