// A view that shows part of a larger document through a clip view, with optional scrollers beside or
// over it. The wheel and the scrolling calls move the clip view, which keeps the document in view.
#pragma once

#include "platform/ui/ClipView.h"
#include "platform/ui/Color.h"
#include "platform/ui/Scroller.h"

namespace ui {

class ScrollView : public View {
public:
    // Points the document moves per line of wheel travel.
    static constexpr double kLineScroll = 10;

    explicit ScrollView(Rect frame = {});

    const std::shared_ptr<ClipView>& contentView() const { return clip_; }
    const std::shared_ptr<View>& documentView() const { return clip_->documentView(); }
    void setDocumentView(std::shared_ptr<View> document);
    Rect documentVisibleRect() const { return clip_->documentVisibleRect(); }
    Size contentSize() const { return clip_->frame().size; }

    bool hasVerticalScroller() const { return !vertical_->isHidden(); }
    void setHasVerticalScroller(bool has);
    bool hasHorizontalScroller() const { return !horizontal_->isHidden(); }
    void setHasHorizontalScroller(bool has);
    Scroller::Style scrollerStyle() const { return style_; }
    void setScrollerStyle(Scroller::Style style);
    const Scroller& verticalScroller() const { return *vertical_; }
    bool drawsBackground() const { return drawsBackground_; }
    void setDrawsBackground(bool draws);
    Color backgroundColor() const { return background_; }
    void setBackgroundColor(Color color);

    // Scrolls the clip view to `point` in the document's coordinates (kept inside the document).
    void scrollToPoint(Point point);
    // Shows the top (or the bottom) of the document, whichever way its y runs.
    void scrollToTop();
    void scrollToBottom();
    // Brings the scrollers up to date after the clip view moved.
    void reflectScrolledClipView();

    void scrollWheel(const Event& event) override;
    void setFrame(Rect frame) override;
    void layout() override;
    void draw(GraphicsContext& context, Rect dirtyRect) override;

private:
    void tile();

    std::shared_ptr<ClipView> clip_;
    std::shared_ptr<Scroller> vertical_;
    std::shared_ptr<Scroller> horizontal_;
    Scroller::Style style_ = Scroller::Style::Overlay;
    bool drawsBackground_ = true;
    Color background_ = Color::white();
};

} // namespace ui
