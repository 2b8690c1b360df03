/*
 * Keeps a tree of views in which parents own their children and children point back with raw
 * pointers. Changes to geometry, hierarchy or constraints set display and layout flags and tell
 * the window, if there is one; the layout work itself waits for layoutSubtreeIfNeeded, which walks
 * from a view down to its subviews. Coordinates pass between views through the window's base
 * system, one superview at a time. Constraints are stored on the view they describe but settled by
 * its superview's layout, so changing them marks the superview.
 */
#include "platform/ui/View.h"

#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/ui/ConstraintSolver.h"
#include "platform/ui/Window.h"

#include <algorithm>

namespace ui {

View::View(Rect frame) : frame_(frame) {
    layer_.setChangeHandler([this] { setNeedsDisplay(true); });
}

View::~View() {
    // Subviews held elsewhere outlive this view, so their raw back pointers must be cleared.
    for (auto& sub : subviews_)
        sub->superview_ = nullptr;
}

std::weak_ptr<View> View::weakSelf() const {
    // Empty while no shared_ptr owns the view, as during construction.
    auto self = std::const_pointer_cast<Responder>(weak_from_this().lock());
    return std::static_pointer_cast<View>(self);
}

void View::setFrame(Rect frame) {
    if (frame == frame_) return;
    const bool resized = frame.size != frame_.size;
    frame_ = frame;
    // Subview frames are relative to this view, so a plain move leaves them valid; a new size does
    // not.
    if (resized) {
        setNeedsLayout(true);
        updateTrackingAreas();
    }
    // The superview has to repaint the area the view has just left.
    if (superview_) superview_->setNeedsDisplay(true);
    setNeedsDisplay(true);
}

void View::setBoundsOrigin(Point origin) {
    if (origin == boundsOrigin_) return;
    boundsOrigin_ = origin;
    setNeedsLayout(true);
    setNeedsDisplay(true);
}

void View::setFlipped(bool flipped) {
    if (flipped == flipped_) return;
    flipped_ = flipped;
    setNeedsLayout(true);
    setNeedsDisplay(true);
}

Rect View::presentationFrame() const {
    if (auto value = layer_.animator().valueNow(AnimatedProperty::Frame))
        if (auto* rect = std::get_if<Rect>(&*value)) return *rect;
    return frame_;
}

void View::setHidden(bool hidden) {
    layer_.setHidden(hidden);
    if (superview_) superview_->setNeedsDisplay(true);
}

bool View::isHiddenOrHasHiddenAncestor() const {
    for (const View* v = this; v; v = v->superview_)
        if (v->isHidden()) return true;
    return false;
}

View* View::viewWithTag(std::int64_t tag) {
    if (tag_ == tag) return this;
    for (auto& sub : subviews_)
        if (View* found = sub->viewWithTag(tag)) return found;
    return nullptr;
}

void View::addSubview(std::shared_ptr<View> view) {
    addSubview(std::move(view), Ordering::Above, nullptr);
}

void View::addSubview(std::shared_ptr<View> view, Ordering ordering, const View* relativeTo) {
    // Adding an ancestor would close a loop, and the walks along superview_ would never end.
    if (!view || view.get() == this || isDescendantOf(*view)) {
        platform::Log::write("ui: a view cannot be its own subview or that of a descendant; not added");
        return;
    }
    // Detaching comes before the search: a view already in this list is moved rather than
    // duplicated, and erasing it later would invalidate the iterator.
    if (view->superview_) view->removeFromSuperview();
    auto it =
        std::find_if(subviews_.begin(), subviews_.end(), [&](auto& s) { return s.get() == relativeTo; });
    // With a null or unknown relativeTo, Above means in front of all subviews and Below behind
    // them all.
    if (it == subviews_.end())
        it = ordering == Ordering::Above ? subviews_.end() : subviews_.begin();
    else if (ordering == Ordering::Above)
        ++it;
    View& added = **subviews_.insert(it, view);
    // Superview and window are both set before viewDidMoveToSuperview runs, so the hook can use
    // either.
    added.superview_ = this;
    added.setWindow(window_);
    added.viewDidMoveToSuperview();
    if (!added.constraints_.empty()) setNeedsLayout(true);
    setNeedsDisplay(true);
}

void View::removeFromSuperview() {
    View* parent = superview_;
    if (!parent) return;
    // The superview's list may hold the last reference; keep the view alive until it is detached.
    auto self = std::static_pointer_cast<View>(shared_from_this());
    std::erase_if(parent->subviews_, [&](auto& s) { return s.get() == this; });
    superview_ = nullptr;
    setWindow(nullptr);
    viewDidMoveToSuperview();
    parent->setNeedsDisplay(true);
}

bool View::isDescendantOf(const View& ancestor) const {
    for (const View* v = this; v; v = v->superview_)
        if (v == &ancestor) return true;
    return false;
}

Window* View::window() const {
    return window_;
}

void View::setWindow(Window* window) {
    const bool changed = window_ != window;
    window_ = window;
    // Subviews go first, so their viewDidMoveToWindow runs before this view's.
    for (auto& sub : subviews_)
        sub->setWindow(window);
    if (!changed) return;
    viewDidMoveToWindow();
    // Flags raised outside a window scheduled nothing, so the request is made up for here.
    if (needsLayout_ || needsDisplay_) scheduleWindowUpdate();
}

// A point in the superview's coordinates (the window's base ones for a content view) to this view's.
Point View::fromSuperview(Point p) const {
    const bool superFlipped = superview_ && superview_->isFlipped();
    // When the two y axes run opposite ways, y is measured back from the frame's far edge. With a
    // frame at y 10, height 20, a superview y of 25 becomes 30 - 25 = 5.
    const double dy = isFlipped() == superFlipped ? p.y - frame_.y() : frame_.maxY() - p.y;
    return {p.x - frame_.x() + boundsOrigin_.x, dy + boundsOrigin_.y};
}

Point View::toSuperview(Point p) const {
    const bool superFlipped = superview_ && superview_->isFlipped();
    // The inverse of fromSuperview: in the same example, a local y of 5 gives 30 - 5 = 25.
    const double dy = p.y - boundsOrigin_.y;
    return {p.x - boundsOrigin_.x + frame_.x(),
            isFlipped() == superFlipped ? frame_.y() + dy : frame_.maxY() - dy};
}

Point View::toBase(Point p) const {
    for (const View* v = this; v; v = v->superview_)
        p = v->toSuperview(p);
    return p;
}

Point View::fromBase(Point p) const {
    // Recursion reaches the topmost view first, because each step needs the point in its
    // superview's coordinates.
    if (superview_) p = superview_->fromBase(p);
    return fromSuperview(p);
}

Point View::convertPoint(Point point, const View* from) const {
    return fromBase(from ? from->toBase(point) : point);
}

Point View::convertPointTo(Point point, const View* to) const {
    const Point base = toBase(point);
    return to ? to->fromBase(base) : base;
}

Rect View::convertRect(Rect rect, const View* from) const {
    // Opposite corners are converted separately, since a flip between the views swaps which of
    // them has the larger y.
    return Rect::spanning(convertPoint(rect.origin, from), convertPoint({rect.maxX(), rect.maxY()}, from));
}

Rect View::convertRectTo(Rect rect, const View* to) const {
    return Rect::spanning(convertPointTo(rect.origin, to), convertPointTo({rect.maxX(), rect.maxY()}, to));
}

Rect View::frameInScreen() const {
    const Rect inWindow = convertRectTo(bounds(), nullptr);
    Window* w = window();
    return w ? w->convertRectToScreen(inWindow) : inWindow;
}

View* View::hitTest(Point pointInSuperview) {
    if (isHidden() || !frame_.contains(pointInSuperview)) return nullptr;
    const Point local = fromSuperview(pointInSuperview);
    // The list runs back to front, so the reverse walk meets the frontmost view first. Parts of a
    // subview outside this view's frame were already ruled out above.
    for (auto it = subviews_.rbegin(); it != subviews_.rend(); ++it)
        if (View* hit = (*it)->hitTest(local)) return hit;
    return this;
}

Responder* View::nextResponder() const {
    if (superview_) return superview_;
    return window();
}

void View::setNeedsDisplay(bool needs) {
    needsDisplay_ = needs;
    if (!needs) return;
    if (Window* w = window()) w->setViewsNeedDisplay();
}

void View::setNeedsDisplayInRect(Rect rect) {
    needsDisplay_ = true;
    if (Window* w = window()) w->setViewsNeedDisplayInRect(convertRectTo(rect, nullptr));
}

void View::setNeedsLayout(bool needs) {
    needsLayout_ = needs;
    if (needs) scheduleWindowUpdate();
}

void View::scheduleWindowUpdate() const {
    if (Window* w = window()) w->scheduleUpdate();
}

void View::layout() {
    ConstraintSolver(*this).run();
}

void View::layoutSubtreeIfNeeded() {
    if (needsLayout_) {
        // Cleared before layout() so that a request made during the layout stays set for a later
        // pass.
        needsLayout_ = false;
        layout();
    }
    // A subview may be removed by a layout hook while we walk.
    auto subviews = subviews_;
    for (auto& sub : subviews)
        sub->layoutSubtreeIfNeeded();
}

void View::invalidateIntrinsicContentSize() {
    if (superview_) superview_->setNeedsLayout(true);
}

std::vector<std::shared_ptr<LayoutConstraint>> View::make(const MakeFunction& fn) {
    ConstraintMaker maker(*this);
    fn(maker);
    auto described = maker.described();
    // Constraints that installConstraint drops still appear in the returned list, but are not
    // activated here.
    for (auto& c : described)
        installConstraint(c);
    return described;
}

std::vector<std::shared_ptr<LayoutConstraint>> View::update(const MakeFunction& fn) {
    ConstraintMaker maker(*this);
    fn(maker);
    std::vector<std::shared_ptr<LayoutConstraint>> result;
    for (auto& c : maker.described()) {
        // A match keeps its existing object, so constraints held by callers stay the installed
        // ones. Installed constraints that fn does not describe are left alone.
        auto same =
            std::find_if(constraints_.begin(), constraints_.end(), [&](auto& e) { return e->sameShape(*c); });
        if (same == constraints_.end()) {
            installConstraint(c);
            result.push_back(c);
        } else {
            (*same)->setConstant(c->constant());
            result.push_back(*same);
        }
    }
    return result;
}

std::vector<std::shared_ptr<LayoutConstraint>> View::remake(const MakeFunction& fn) {
    uninstallConstraints();
    return make(fn);
}

void View::installConstraint(const std::shared_ptr<LayoutConstraint>& c) {
    int onAxis = 0;
    for (auto& existing : constraints_) {
        if (isHorizontal(existing->attribute()) != isHorizontal(c->attribute())) continue;
        ++onAxis;
        // A repeated attribute counts as a full axis. After Left and Width, Right is refused;
        // after Left alone, a second Left is refused too.
        if (existing->attribute() == c->attribute()) onAxis = 2;
    }
    if (onAxis >= 2) {
        platform::Log::write(std::string("ui: constraint on ") + attributeName(c->attribute()) +
                             " dropped: that axis is already settled by two constraints of the view");
        return;
    }
    c->active_ = true;
    constraints_.push_back(c);
    if (superview_) superview_->setNeedsLayout(true);
}

void View::uninstallConstraints() {
    for (auto& c : constraints_)
        c->active_ = false;
    constraints_.clear();
    if (superview_) superview_->setNeedsLayout(true);
}

void View::addTrackingArea(std::shared_ptr<TrackingArea> area) {
    if (!area) return;
    if (!area->owner) area->owner = this;
    trackingAreas_.push_back(std::move(area));
}

void View::removeTrackingArea(const TrackingArea& area) {
    std::erase_if(trackingAreas_, [&](auto& a) { return a.get() == &area; });
}

void View::animateFrame(Rect target, double duration, TimingFunction timing) {
    // Read before setFrame, or a view at rest would already report the target as its start. A
    // slide from x 0 to 100 redirected at 40 continues from 40.
    const Rect shown = presentationFrame();
    setFrame(target);
    layer_.addAnimation("frame", Animation::basic(AnimatedProperty::Frame, shown, target, duration, timing));
}

void View::animateAlpha(double target, double duration, TimingFunction timing) {
    const double shown = layer_.presentationOpacity();
    setAlphaValue(target);
    layer_.addAnimation("opacity",
                        Animation::basic(AnimatedProperty::Opacity, shown, target, duration, timing));
}

void View::moveAnimationWithView(View& view, Rect location, std::function<void()> complete) {
    constexpr double kSlide = 0.35;
    view.animateFrame(location, kSlide);
    // The callback depends on the run loop's delay, not on the animation, so replacing the
    // animation does not cancel it.
    if (complete) platform::Context::current().runLoop().after(kSlide, std::move(complete));
}

} // namespace ui
