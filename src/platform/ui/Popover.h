// A floating card shown next to a rectangle of a view (a status-bar icon, a button), shaped like
// AppKit's popover: a content view controller, a content size, a preferred edge, shown and closed by the
// app. It is a borderless window of its own, above normal windows, that can take the keyboard.
#pragma once

#include "platform/ui/Rect.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/Window.h"

#include <functional>
#include <memory>

namespace ui {

class View;

class Popover {
public:
    // Which side of the rectangle the popover opens on, in the view's coordinates.
    enum class Edge { MinX, MinY, MaxX, MaxY };
    enum class Behavior { ApplicationDefined, Transient, Semitransient };
    // The gap between the rectangle and the card.
    static constexpr double kGap = 6;
    static constexpr double kCornerRadius = 8;

    Popover() = default;
    ~Popover();
    Popover(const Popover&) = delete;
    Popover& operator=(const Popover&) = delete;

    const std::shared_ptr<ViewController>& contentViewController() const { return controller_; }
    void setContentViewController(std::shared_ptr<ViewController> controller);
    // The controller's view size unless set.
    Size contentSize() const;
    void setContentSize(Size size) { contentSize_ = size; }
    Behavior behavior() const { return behavior_; }
    void setBehavior(Behavior behavior) { behavior_ = behavior; }
    bool animates() const { return animates_; }
    void setAnimates(bool animates) { animates_ = animates; }

    // `rect` in `view`'s coordinates; an empty rectangle stands for the view's bounds. A status-bar
    // button is placed by its icon on the screen. The card flips to the opposite edge when it would leave
    // the screen, and is kept inside the screen's visible frame.
    void showRelativeToRect(Rect rect, const View& view, Edge preferredEdge);
    void close();
    bool isShown() const { return window_ && window_->isVisible(); }
    // The card's window while one exists.
    Window* window() const { return window_.get(); }
    // Called after the popover closed.
    void setDidClose(std::function<void()> didClose) { didClose_ = std::move(didClose); }

    // Where a card of `size` goes beside `anchor` (screen coordinates), inside `visible`.
    static Rect place(Size size, Rect anchor, Edge edge, Rect visible);

private:
    std::shared_ptr<ViewController> controller_;
    Size contentSize_;
    Behavior behavior_ = Behavior::ApplicationDefined;
    bool animates_ = true;
    std::shared_ptr<Window> window_;
    std::function<void()> didClose_;
};

} // namespace ui
