// The toolkit's view, shaped like AppKit's: a frame in its superview's coordinates, its own bounds (y up,
// or down when flipped), a layer with the drawing properties, subviews in back-to-front order, hit
// testing, a place in the responder chain, constraints and tracking areas. Views are owned by shared_ptr:
// a superview keeps its subviews alive, pages keep the views they talk to.
#pragma once

#include "platform/ui/Animation.h"
#include "platform/ui/ConstraintMaker.h"
#include "platform/ui/FrameAccessors.h"
#include "platform/ui/Layer.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Responder.h"
#include "platform/ui/TrackingArea.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace ui {

class GraphicsContext;
class Window;

class View : public Responder, public FrameAccessors<View> {
public:
    // A size that a view without natural size answers for a dimension.
    static constexpr double kNoIntrinsicMetric = -1;
    enum class Ordering { Above, Below };

    View() : View(Rect{}) {}
    explicit View(Rect frame);
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // Geometry.
    Rect frame() const { return frame_; }
    virtual void setFrame(Rect frame);
    void setFrameOrigin(Point origin) { setFrame({origin, frame_.size}); }
    void setFrameSize(Size size) { setFrame({frame_.origin, size}); }
    Rect bounds() const { return {boundsOrigin_, frame_.size}; }
    void setBoundsOrigin(Point origin);
    virtual bool isFlipped() const { return flipped_; }
    void setFlipped(bool flipped);
    // The frame the view shows at this moment, while a frame animation runs.
    Rect presentationFrame() const;

    // Appearance.
    bool isHidden() const { return layer_.isHidden(); }
    void setHidden(bool hidden);
    bool isHiddenOrHasHiddenAncestor() const;
    double alphaValue() const { return layer_.opacity(); }
    void setAlphaValue(double alpha) { layer_.setOpacity(alpha); }
    bool wantsLayer() const { return wantsLayer_; }
    void setWantsLayer(bool wants) { wantsLayer_ = wants; }
    Layer& layer() { return layer_; }
    const Layer& layer() const { return layer_; }
    std::int64_t tag() const { return tag_; }
    void setTag(std::int64_t tag) { tag_ = tag; }
    // This view or the first descendant (depth first) with the tag.
    View* viewWithTag(std::int64_t tag);

    // Hierarchy.
    View* superview() const { return superview_; }
    const std::vector<std::shared_ptr<View>>& subviews() const { return subviews_; }
    void addSubview(std::shared_ptr<View> view);
    void addSubview(std::shared_ptr<View> view, Ordering ordering, const View* relativeTo);
    void removeFromSuperview();
    bool isDescendantOf(const View& ancestor) const;
    Window* window() const;
    std::weak_ptr<View> weakSelf() const;
    virtual void viewDidMoveToWindow() {}
    virtual void viewDidMoveToSuperview() {}

    // Conversion; a null view stands for the window's base coordinates (or, outside a window, the
    // coordinates of the topmost superview's parent).
    Point convertPoint(Point point, const View* from) const;
    Point convertPointTo(Point point, const View* to) const;
    Rect convertRect(Rect rect, const View* from) const;
    Rect convertRectTo(Rect rect, const View* to) const;
    Rect frameInScreen() const;

    // Hit testing: the deepest visible view under a point given in the superview's coordinates, or none.
    // Alpha does not matter, as in AppKit; hidden views and their subviews take nothing.
    virtual View* hitTest(Point pointInSuperview);

    Responder* nextResponder() const override;

    // Drawing: called with the context set to this view's coordinates, after the layer's own drawing.
    virtual void draw(GraphicsContext& context, Rect dirtyRect) {}
    bool needsDisplay() const { return needsDisplay_; }
    void setNeedsDisplay(bool needs = true);
    // Only a part of the view, in its own coordinates, needs drawing again; the window gathers the parts.
    void setNeedsDisplayInRect(Rect rect);

    // Layout: runs at the end of the run-loop turn in which something changed, or on demand.
    bool needsLayout() const { return needsLayout_; }
    void setNeedsLayout(bool needs = true);
    // Settles the subviews' frames from their constraints; pages override to place by hand.
    virtual void layout();
    void layoutSubtreeIfNeeded();
    virtual Size intrinsicContentSize() const { return {kNoIntrinsicMetric, kNoIntrinsicMetric}; }
    void invalidateIntrinsicContentSize();

    // Constraints on this view, settled by its superview's layout. Each axis takes two constraints (two of
    // edges, centre and size; the intrinsic size fills in a missing size); a third is reported and dropped.
    using MakeFunction = std::function<void(ConstraintMaker&)>;
    std::vector<std::shared_ptr<LayoutConstraint>> make(const MakeFunction& fn);
    // Changes the constants of constraints of the same shape, installs the others.
    std::vector<std::shared_ptr<LayoutConstraint>> update(const MakeFunction& fn);
    // Drops every constraint of this view, then makes anew.
    std::vector<std::shared_ptr<LayoutConstraint>> remake(const MakeFunction& fn);
    const std::vector<std::shared_ptr<LayoutConstraint>>& constraints() const { return constraints_; }
    Anchor leftAnchor() const { return {weakSelf(), LayoutAttribute::Left}; }
    Anchor rightAnchor() const { return {weakSelf(), LayoutAttribute::Right}; }
    Anchor topAnchor() const { return {weakSelf(), LayoutAttribute::Top}; }
    Anchor bottomAnchor() const { return {weakSelf(), LayoutAttribute::Bottom}; }
    Anchor centerXAnchor() const { return {weakSelf(), LayoutAttribute::CenterX}; }
    Anchor centerYAnchor() const { return {weakSelf(), LayoutAttribute::CenterY}; }
    Anchor widthAnchor() const { return {weakSelf(), LayoutAttribute::Width}; }
    Anchor heightAnchor() const { return {weakSelf(), LayoutAttribute::Height}; }

    // Tracking areas; updateTrackingAreas runs when the bounds change size, so hover areas can follow.
    void addTrackingArea(std::shared_ptr<TrackingArea> area);
    void removeTrackingArea(const TrackingArea& area);
    const std::vector<std::shared_ptr<TrackingArea>>& trackingAreas() const { return trackingAreas_; }
    virtual void updateTrackingAreas() {}

    // Animations through the view's animator: the model value changes at once, the presentation moves
    // from where it showed to the new value over `duration`.
    void animateFrame(Rect target, double duration, TimingFunction timing = TimingFunction::EaseInEaseOut);
    void animateAlpha(double target, double duration, TimingFunction timing = TimingFunction::EaseInEaseOut);
    // Slides `view` to `location` over 0.35 s and calls `complete` (when given) 0.35 s after the call.
    void moveAnimationWithView(View& view, Rect location, std::function<void()> complete);

    Point center() const { return middle(); }
    void setCenter(Point p) { setMiddle(p); }

private:
    friend class Window;
    friend class FrameAccessors<View>;
    bool accessorsRunDown() const { return isFlipped(); }
    void applyAccessorFrame(Rect r) { setFrame(r); }
    void setWindow(Window* window);
    void installConstraint(const std::shared_ptr<LayoutConstraint>& constraint);
    void uninstallConstraints();
    Point fromSuperview(Point p) const;
    Point toSuperview(Point p) const;
    Point fromBase(Point p) const;
    Point toBase(Point p) const;
    void scheduleWindowUpdate() const;

    Rect frame_;
    Point boundsOrigin_;
    bool flipped_ = false;
    bool wantsLayer_ = false;
    bool needsDisplay_ = true;
    bool needsLayout_ = false;
    std::int64_t tag_ = 0;
    Layer layer_;
    View* superview_ = nullptr;
    // The window clears it when it lets go of its content view.
    Window* window_ = nullptr;
    std::vector<std::shared_ptr<View>> subviews_;
    std::vector<std::shared_ptr<LayoutConstraint>> constraints_;
    std::vector<std::shared_ptr<TrackingArea>> trackingAreas_;
};

} // namespace ui
