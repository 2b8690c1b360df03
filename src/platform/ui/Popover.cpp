/*
 * Turns a rectangle in some view into a place on the screen and shows the controller's view there
 * in a window of its own. Showing converts the rectangle to screen coordinates, takes the screen
 * under its middle, lets place() flip and clamp the card, and then creates or moves the window.
 * The window is built at the first show and kept, so closing only orders it out and the next show
 * reuses it. Without a controller, showing does nothing.
 */
#include "platform/ui/Popover.h"

#include "platform/ui/Screen.h"
#include "platform/ui/StatusItem.h"
#include "platform/ui/View.h"

#include <algorithm>

namespace ui {
namespace {

// The card's window takes the keyboard, so the controls in it work like those of any window.
class PopoverWindow : public Window {
public:
    using Window::Window;
    bool canBecomeKeyWindow() const override { return true; }
};

// The middle of the anchor decides, so one straddling two screens belongs to a single screen. A
// middle on no screen falls back to the first one. With no screens at all the result has an empty
// visible frame, which makes place() skip flipping and clamping.
Screen screenHolding(Rect anchor) {
    const std::vector<Screen> screens = Screen::screens();
    for (const Screen& s : screens)
        if (s.frame().contains({anchor.midX(), anchor.midY()})) return s;
    return screens.empty() ? Screen{} : screens.front();
}

bool fits(const Rect& card, const Rect& visible) {
    return card.minX() >= visible.minX() && card.maxX() <= visible.maxX() && card.minY() >= visible.minY() &&
           card.maxY() <= visible.maxY();
}

Popover::Edge opposite(Popover::Edge edge) {
    switch (edge) {
    case Popover::Edge::MinX:
        return Popover::Edge::MaxX;
    case Popover::Edge::MaxX:
        return Popover::Edge::MinX;
    case Popover::Edge::MinY:
        return Popover::Edge::MaxY;
    default:
        return Popover::Edge::MinY;
    }
}

// Centres the card along the anchor's side and leaves the gap across it. A 200 by 100 card at MinY
// of an anchor at (300, 500) sized 20 by 20 gets x = 310 - 100 = 210 and y = 500 - 6 - 100 = 394.
Rect beside(Size size, Rect anchor, Popover::Edge edge) {
    const double gap = Popover::kGap;
    switch (edge) {
    case Popover::Edge::MinY:
        return {anchor.midX() - size.width / 2, anchor.minY() - gap - size.height, size.width, size.height};
    case Popover::Edge::MaxY:
        return {anchor.midX() - size.width / 2, anchor.maxY() + gap, size.width, size.height};
    case Popover::Edge::MinX:
        return {anchor.minX() - gap - size.width, anchor.midY() - size.height / 2, size.width, size.height};
    default:
        return {anchor.maxX() + gap, anchor.midY() - size.height / 2, size.width, size.height};
    }
}

} // namespace

// Takes the card off the screen without running the did-close callback; only close() runs that.
Popover::~Popover() {
    if (window_) window_->orderOut();
}

void Popover::setContentViewController(std::shared_ptr<ViewController> controller) {
    controller_ = std::move(controller);
}

Size Popover::contentSize() const {
    // Both sides must be positive for the set size to count; otherwise the view's own size is
    // used.
    if (contentSize_.width > 0 && contentSize_.height > 0) return contentSize_;
    return controller_ ? controller_->view()->frame().size : Size{};
}

Rect Popover::place(Size size, Rect anchor, Edge edge, Rect visible) {
    Rect card = beside(size, anchor, edge);
    if (!visible.isEmpty() && !fits(card, visible)) {
        const Rect flipped = beside(size, anchor, opposite(edge));
        // The card changes sides only if it fits completely there. Otherwise it stays on the
        // preferred side and the clamping below shifts it, possibly over the anchor.
        if (fits(flipped, visible)) card = flipped;
    }
    if (visible.isEmpty()) return card;
    // The inner max keeps the upper bound from dropping below the lower one, which std::clamp
    // requires. With a visible range of 0 to 800, a 200 wide card at 700 moves to 600, while a 900
    // wide one starts at 0.
    card.origin.x =
        std::clamp(card.x(), visible.minX(), std::max(visible.minX(), visible.maxX() - size.width));
    card.origin.y =
        std::clamp(card.y(), visible.minY(), std::max(visible.minY(), visible.maxY() - size.height));
    return card;
}

void Popover::showRelativeToRect(Rect rect, const View& view, Edge preferredEdge) {
    if (!controller_) return;
    const Rect local = rect.isEmpty() ? view.bounds() : rect;
    Rect anchor = view.convertRectTo(local, nullptr);
    if (Window* w = view.window()) anchor = w->convertRectToScreen(anchor);
    // A status-bar button is in no window; the desktop knows where its icon is.
    if (const StatusItem* item = StatusItem::itemOf(view)) anchor = item->buttonFrameInScreen();
    // Edges are the view's: in a flipped view the bottom is the larger y.
    if (view.isFlipped() && (preferredEdge == Edge::MinY || preferredEdge == Edge::MaxY))
        preferredEdge = opposite(preferredEdge);
    const Size size = contentSize();
    const Rect frame = place(size, anchor, preferredEdge, screenHolding(anchor).visibleFrame());
    if (!window_) {
        window_ = std::make_shared<PopoverWindow>(frame, Window::Borderless);
        window_->setLevel(Window::Level::PopUpMenu);
        window_->setOpaque(false);
        window_->setBackgroundColor(std::nullopt);
        auto card = std::make_shared<View>();
        card->setWantsLayer(true);
        card->layer().setBackgroundColor(Color::white());
        card->layer().setCornerRadius(kCornerRadius);
        // Cuts the content to the rounded corners; the window itself is not opaque and has no
        // background, so nothing fills the corners behind the card.
        card->layer().setMasksToBounds(true);
        window_->setContentView(card);
    }
    window_->setFrame(frame, false);
    auto content = controller_->view();
    if (content->superview() != window_->contentView().get()) window_->contentView()->addSubview(content);
    content->setFrame({{}, size});
    window_->makeKeyAndOrderFront();
}

void Popover::close() {
    // Also guards window_, which is null before the first show. Closing a card that is not visible
    // does not run the callback.
    if (!isShown()) return;
    window_->orderOut();
    if (didClose_) didClose_();
}

} // namespace ui
