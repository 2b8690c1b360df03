/*
 * Connects a view tree to the application and the window server. Input arrives in sendEvent, which
 * routes clicks by hit test or by the current press, keys to the first responder and pointer moves
 * to tracking areas. Redraw requests gather in needsDisplay_ and dirtyRect_, share one posted
 * run-loop task and end in repaint, which lays out the content, clears the marks and calls the
 * window server for a visible window.
 */
#include "platform/ui/Window.h"

#include "platform/foundation/Context.h"
#include "platform/ui/Application.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ShapeLayer.h"
#include "platform/ui/View.h"

namespace ui {
namespace {

// Every view of a tree, front-most last, for walks that must reach all tracking areas.
template <class Fn> void forEachView(View& view, const Fn& fn) {
    fn(view);
    for (auto& sub : view.subviews())
        forEachView(*sub, fn);
}

} // namespace

Window::Window(Rect contentRect, std::uint32_t styleMask) : styleMask_(styleMask) {
    frame_ = frameRectForContentRect(contentRect);
    setContentView(std::make_shared<View>());
}

Window::~Window() {
    // Others may still share the content view, so its pointer back to this window is cleared.
    if (contentView_) contentView_->setWindow(nullptr);
}

std::shared_ptr<Window> Window::self() {
    return std::static_pointer_cast<Window>(weak_from_this().lock());
}

Rect Window::contentRectForFrameRect(Rect frame) const {
    const double bar = (styleMask_ & Titled) ? kTitleBarHeight : 0;
    // A frame lower than the bar gives height 0, not a negative one; converting that back yields
    // the bar's height, not the original.
    return {frame.x(), frame.y(), frame.width(), std::max(0.0, frame.height() - bar)};
}

Rect Window::frameRectForContentRect(Rect content) const {
    const double bar = (styleMask_ & Titled) ? kTitleBarHeight : 0;
    return {content.x(), content.y(), content.width(), content.height() + bar};
}

void Window::setFrame(Rect frame, bool display) {
    // Taken before frame_ is overwritten. A move alone reaches the window server but not
    // windowDidResize.
    const bool resized = frame.size != frame_.size;
    if (frame != frame_) {
        frame_ = frame;
        layoutContentView();
        Application::shared().windowServer().windowDidChangeFrame(*this);
        if (resized && delegate_) delegate_->windowDidResize(*this);
    }
    if (display) this->display();
}

void Window::setContentSize(Size size) {
    Rect content = contentRectForFrameRect(frame_);
    content.size = size;
    setFrame(frameRectForContentRect(content), false);
}

void Window::setStyleMask(std::uint32_t mask) {
    styleMask_ = mask;
    layoutContentView();
}

void Window::layoutContentView() {
    if (!contentView_) return;
    const Rect content = contentRectForFrameRect(frame_);
    contentView_->setFrame({0, 0, content.width(), content.height()});
}

void Window::center() {
    const Rect visible = Screen::main().visibleFrame();
    const double x = visible.x() + (visible.width() - frame_.width()) / 2;
    // Two thirds of the spare height lie on the origin's side: a frame 400 high in a visible area
    // 1000 high at y 0 gets y = 600 * 2 / 3 = 400.
    const double y = visible.y() + (visible.height() - frame_.height()) * 2 / 3;
    setFrameOrigin({std::round(x), std::round(y)});
}

// Null leaves the window without content. A new view leaves its former superview first, then gets
// its size before it learns its window.
void Window::setContentView(std::shared_ptr<View> view) {
    if (contentView_) contentView_->setWindow(nullptr);
    contentView_ = std::move(view);
    if (!contentView_) return;
    contentView_->removeFromSuperview();
    layoutContentView();
    contentView_->setWindow(this);
    contentView_->setNeedsLayout(true);
    setViewsNeedDisplay();
}

void Window::setLevel(int level) {
    if (level == level_) return;
    level_ = level;
    if (visible_) Application::shared().orderFront(*this);
}

void Window::setBackgroundColor(std::optional<Color> color) {
    backgroundColor_ = color;
    setViewsNeedDisplay();
}

bool Window::isKeyWindow() const {
    return Application::shared().keyWindow() == this;
}
void Window::orderFront() {
    Application::shared().orderFront(*this);
}
void Window::orderOut() {
    Application::shared().orderOut(*this);
}
void Window::makeKeyWindow() {
    Application::shared().makeKey(*this);
}

void Window::makeKeyAndOrderFront() {
    orderFront();
    makeKeyWindow();
}

void Window::close() {
    if (delegate_) delegate_->windowWillClose(*this);
    orderOut();
}

// Never null: without a live responder the window itself answers, and its keyDown beeps.
Responder* Window::firstResponder() const {
    if (auto r = firstResponder_.lock()) return r.get();
    return const_cast<Window*>(this);
}

// False has two outcomes: if the old responder will not resign, nothing changes; if the new one
// refuses after the old has resigned, the window itself becomes first responder. Passing null or
// the window clears the focus.
bool Window::makeFirstResponder(Responder* responder) {
    Responder* old = firstResponder();
    if (old == responder) return true;
    if (old != this && !old->resignFirstResponder()) return false;
    if (!responder || responder == this) {
        firstResponder_.reset();
        return true;
    }
    if (!responder->acceptsFirstResponder() || !responder->becomeFirstResponder()) {
        firstResponder_.reset();
        return false;
    }
    firstResponder_ = responder->weak_from_this();
    return true;
}

void Window::sendEvent(const Event& event) {
    View* hit = contentView_ ? contentView_->hitTest(event.locationInWindow) : nullptr;
    switch (event.type) {
    case EventType::LeftMouseDown:
        // Held weakly, so a press does not keep its view alive; a press that hits nothing clears
        // the earlier one.
        pressedView_ = hit ? hit->weakSelf() : std::weak_ptr<View>();
        if (!hit) return;
        if (hit->acceptsFirstResponder()) makeFirstResponder(hit);
        hit->mouseDown(event);
        return;
    case EventType::LeftMouseDragged:
    case EventType::LeftMouseUp: {
        // The pressed view follows the press to its end, wherever the pointer went meanwhile.
        std::shared_ptr<View> pressed = pressedView_.lock();
        View* target = pressed ? pressed.get() : hit;
        // Forgotten before mouseUp runs, so events sent from inside the handler are no longer tied
        // to this press; `pressed` still keeps the view alive.
        if (event.type == EventType::LeftMouseUp) pressedView_.reset();
        if (!target) return;
        if (event.type == EventType::LeftMouseUp)
            target->mouseUp(event);
        else
            target->mouseDragged(event);
        return;
    }
    case EventType::RightMouseDown:
        if (hit) hit->rightMouseDown(event);
        return;
    case EventType::RightMouseUp:
        if (hit) hit->rightMouseUp(event);
        return;
    case EventType::ScrollWheel:
        if (hit) hit->scrollWheel(event);
        return;
    case EventType::MouseMoved:
        updateTracking(event, true);
        return;
    case EventType::MouseExited:
        updateTracking(event, false);
        return;
    case EventType::KeyDown:
        firstResponder()->keyDown(event);
        return;
    case EventType::KeyUp:
        firstResponder()->keyUp(event);
        return;
    default:
        return;
    }
}

void Window::keyDown(const Event& event) {
    Application::shared().beep();
}

void Window::mouseLeftWindow(const Event& event) {
    updateTracking(event, false);
}

// Compares each area's new state with its stored mouseInside and reports the difference. With
// insideWindow false, all areas count as outside. The event that brings the pointer in yields at
// most mouseEntered; mouseMoved starts with the next move.
void Window::updateTracking(const Event& event, bool insideWindow) {
    if (!contentView_) return;
    const bool key = isKeyWindow();
    std::vector<std::pair<Responder*, EventType>> deliveries;
    forEachView(*contentView_, [&](View& view) {
        for (auto& area : view.trackingAreas()) {
            const bool active = (area->options & TrackingArea::ActiveAlways) ||
                                ((area->options & TrackingArea::ActiveInKeyWindow) && key);
            const Rect rect = (area->options & TrackingArea::InVisibleRect) ? view.bounds() : area->rect;
            const bool inside = active && insideWindow && !view.isHiddenOrHasHiddenAncestor() &&
                                rect.contains(view.convertPoint(event.locationInWindow, nullptr));
            if (inside != area->mouseInside) {
                area->mouseInside = inside;
                if (area->options & TrackingArea::MouseEnteredAndExited)
                    deliveries.emplace_back(area->owner,
                                            inside ? EventType::MouseEntered : EventType::MouseExited);
            } else if (inside && event.type == EventType::MouseMoved &&
                       (area->options & TrackingArea::MouseMoved)) {
                deliveries.emplace_back(area->owner, EventType::MouseMoved);
            }
        }
    });
    // Handlers may change the view tree; deliver after the walk.
    for (auto [owner, type] : deliveries) {
        Event e = event;
        e.type = type;
        if (type == EventType::MouseEntered)
            owner->mouseEntered(e);
        else if (type == EventType::MouseExited)
            owner->mouseExited(e);
        else
            owner->mouseMoved(e);
    }
}

void Window::didBecomeKey() {
    if (delegate_) delegate_->windowDidBecomeKey(*this);
}

void Window::didResignKey() {
    // Areas active only in the key window stop reporting; the pointer counts as gone from them.
    Event gone;
    gone.type = EventType::MouseExited;
    gone.setWindow(self());
    updateTracking(gone, false);
    if (delegate_) delegate_->windowDidResignKey(*this);
}

void Window::setShape(std::optional<Path> shape, FillRule rule) {
    shape_ = std::move(shape);
    shapeRule_ = rule;
    setViewsNeedDisplay();
}

// needsDisplay_ without a dirtyRect_ means the whole window. Inside changeWithin the request
// shrinks to the confined rect.
void Window::setViewsNeedDisplay() {
    if (confinedTo_) return setViewsNeedDisplayInRect(*confinedTo_);
    needsDisplay_ = true;
    dirtyRect_.reset();
    scheduleUpdate();
}

void Window::setViewsNeedDisplayInRect(Rect rect) {
    if (confinedTo_) rect = *confinedTo_;
    if (rect.isEmpty()) return;
    // The first request starts the dirty rect and later ones widen it: {0, 0, 10, 10} then {20, 0,
    // 10, 10} gives {0, 0, 30, 10}. If the whole window is already marked, dirtyRect_ stays empty,
    // since setting it would narrow that request.
    if (!needsDisplay_)
        dirtyRect_ = rect;
    else if (dirtyRect_)
        dirtyRect_ = dirtyRect_->unionWith(rect);
    needsDisplay_ = true;
    scheduleUpdate();
}

// While `changes` runs, redraw requests are replaced by the confined rect, whatever they asked
// for, so `rect` must cover all that changes on screen. A nested call widens it to the union, and
// the outer value returns afterwards.
void Window::changeWithin(Rect rect, const std::function<void()>& changes) {
    const std::optional<Rect> outer = confinedTo_;
    confinedTo_ = outer ? outer->unionWith(rect) : rect;
    changes();
    confinedTo_ = outer;
}

void Window::scheduleUpdate() {
    if (updateScheduled_) return;
    std::weak_ptr<Window> weak = self();
    // In the constructor no shared_ptr owns the window yet, so nothing is posted; needsDisplay_
    // stays set for a later update.
    if (weak.expired()) return;
    updateScheduled_ = true;
    platform::Context::current().runLoop().post([weak] {
        if (auto window = weak.lock()) {
            // Cleared before drawing, so a request made meanwhile can post another task.
            window->updateScheduled_ = false;
            window->displayIfNeeded();
        }
    });
}

void Window::displayIfNeeded() {
    // Layout may widen dirtyRect_, so it must run before that rect is handed to repaint.
    if (contentView_) contentView_->layoutSubtreeIfNeeded();
    if (needsDisplay_) repaint(dirtyRect_);
}

namespace {

// Takes the smallest wait among the view's layer, its shape sublayers and its unhidden subviews,
// recursively; none if nothing is due. Waits of none, 0.5 and 0.2 give 0.2.
std::optional<double> soonestChange(const View& view, double displayInterval) {
    std::optional<double> soonest = view.layer().animator().secondsUntilChange(displayInterval);
    auto take = [&](std::optional<double> wait) {
        if (wait && (!soonest || *wait < *soonest)) soonest = wait;
    };
    for (const auto& shape : view.layer().sublayers())
        take(shape->animator().secondsUntilChange(displayInterval));
    for (const auto& child : view.subviews())
        if (!child->isHidden()) take(soonestChange(*child, displayInterval));
    return soonest;
}

} // namespace

std::optional<double> Window::secondsUntilAnimationChange(double displayInterval) const {
    if (!contentView_) return std::nullopt;
    return soonestChange(*contentView_, displayInterval);
}

void Window::display() {
    repaint(std::nullopt);
}

void Window::repaint(std::optional<Rect> part) {
    if (contentView_) contentView_->layoutSubtreeIfNeeded();
    // Marks are cleared before the server is called, so a request made during that call survives
    // for the next update.
    needsDisplay_ = false;
    dirtyRect_.reset();
    if (contentView_) forEachView(*contentView_, [](View& v) { v.setNeedsDisplay(false); });
    // Set only for the length of the server call; none means the whole window.
    repaintRect_ = part;
    if (visible_) Application::shared().windowServer().windowNeedsDisplay(*this);
    repaintRect_.reset();
}

} // namespace ui
