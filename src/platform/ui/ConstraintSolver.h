// Settles the frames of a view's constrained subviews. No general solver: each axis of a subview has at
// most two constraints (installing enforces it), so every axis is a small closed case: two of start, end,
// centre and size, with the intrinsic size or the current frame filling in what is missing. Work happens in
// layout space: x from the superview's left edge, y downward from its top edge, whether it is flipped or not.
#pragma once

#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/Rect.h"

#include <map>
#include <optional>

namespace ui {

class View;

class ConstraintSolver {
public:
    explicit ConstraintSolver(View& superview) : superview_(superview) {}
    void run();

private:
    enum class State { Settling, Settled };
    void settle(View& view);
    std::optional<Rect> layoutRectOf(View& target);
    std::optional<double> valueOf(const LayoutConstraint& c);
    Rect toLayout(Rect inSuperview) const;
    Rect fromLayout(Rect layout) const;

    View& superview_;
    std::map<const View*, State> state_;
};

} // namespace ui
