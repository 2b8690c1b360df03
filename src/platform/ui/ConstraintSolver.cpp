#include "platform/ui/ConstraintSolver.h"

#include "platform/foundation/Log.h"
#include "platform/ui/View.h"

#include <algorithm>

namespace ui {
namespace {

double pick(const Rect& r, LayoutAttribute a) {
    switch (a) {
    case LayoutAttribute::Left:
        return r.minX();
    case LayoutAttribute::Right:
        return r.maxX();
    case LayoutAttribute::CenterX:
        return r.midX();
    case LayoutAttribute::Width:
        return r.width();
    case LayoutAttribute::Top:
        return r.minY();
    case LayoutAttribute::Bottom:
        return r.maxY();
    case LayoutAttribute::CenterY:
        return r.midY();
    case LayoutAttribute::Height:
        return r.height();
    }
    return 0;
}

// What the constraints of one axis say, in layout space.
struct Axis {
    std::optional<double> start, end, center, size;
    std::optional<LayoutRelation> sizeRelation;
};

// Start and length of one axis from its (at most two) constraints; `intrinsic` < 0 means none.
std::pair<double, double> solveAxis(const Axis& a, double intrinsic, double currentStart,
                                    double currentSize) {
    double size = currentSize;
    if (a.size) {
        const bool has = intrinsic >= 0;
        if (*a.sizeRelation == LayoutRelation::GreaterThanOrEqual)
            size = has ? std::max(intrinsic, *a.size) : *a.size;
        else if (*a.sizeRelation == LayoutRelation::LessThanOrEqual)
            size = has ? std::min(intrinsic, *a.size) : *a.size;
        else
            size = *a.size;
    } else if (a.start && a.end) {
        size = *a.end - *a.start;
    } else if (a.center && (a.start || a.end)) {
        size = a.start ? 2 * (*a.center - *a.start) : 2 * (*a.end - *a.center);
    } else if (intrinsic >= 0) {
        size = intrinsic;
    }
    double start = currentStart;
    if (a.start)
        start = *a.start;
    else if (a.end)
        start = *a.end - size;
    else if (a.center)
        start = *a.center - size / 2;
    return {start, size};
}

} // namespace

void ConstraintSolver::run() {
    auto subviews = superview_.subviews();
    for (auto& sub : subviews)
        if (!sub->constraints().empty()) settle(*sub);
}

Rect ConstraintSolver::toLayout(Rect r) const {
    const Rect b = superview_.bounds();
    const double top = superview_.isFlipped() ? r.minY() - b.minY() : b.maxY() - r.maxY();
    return {r.minX() - b.minX(), top, r.width(), r.height()};
}

Rect ConstraintSolver::fromLayout(Rect l) const {
    const Rect b = superview_.bounds();
    const double y = superview_.isFlipped() ? l.minY() + b.minY() : b.maxY() - l.minY() - l.height();
    return {l.minX() + b.minX(), y, l.width(), l.height()};
}

std::optional<Rect> ConstraintSolver::layoutRectOf(View& target) {
    if (&target == &superview_) return Rect{0, 0, superview_.bounds().width(), superview_.bounds().height()};
    if (target.superview() == &superview_) {
        auto state = state_.find(&target);
        if (state == state_.end())
            settle(target);
        else if (state->second == State::Settling) {
            platform::Log::write("ui: constraints refer to each other in a circle; using the current frame");
        }
        return toLayout(target.frame());
    }
    View* targetParent = target.superview();
    if (!targetParent || !target.window() || target.window() != superview_.window()) {
        platform::Log::write("ui: constraint refers to a view outside its view's window; ignored");
        return std::nullopt;
    }
    return toLayout(superview_.convertRect(target.frame(), targetParent));
}

std::optional<double> ConstraintSolver::valueOf(const LayoutConstraint& c) {
    std::optional<Anchor> target = c.target();
    if (!target) {
        if (isSize(c.attribute())) return c.constant();
        // A position without another side is measured from the superview's edge of the same name.
        target = Anchor{superview_.weakSelf(), c.attribute()};
    }
    View* other = target->view.lock().get();
    if (!other) {
        platform::Log::write("ui: constraint refers to a view that no longer exists; ignored");
        return std::nullopt;
    }
    auto rect = layoutRectOf(*other);
    if (!rect) return std::nullopt;
    return pick(*rect, target->attribute) + c.constant();
}

void ConstraintSolver::settle(View& view) {
    state_[&view] = State::Settling;
    Axis horizontal, vertical;
    for (const auto& c : view.constraints()) {
        auto value = valueOf(*c);
        if (!value) continue;
        Axis& axis = isHorizontal(c->attribute()) ? horizontal : vertical;
        switch (c->attribute()) {
        case LayoutAttribute::Left:
        case LayoutAttribute::Top:
            axis.start = value;
            break;
        case LayoutAttribute::Right:
        case LayoutAttribute::Bottom:
            axis.end = value;
            break;
        case LayoutAttribute::CenterX:
        case LayoutAttribute::CenterY:
            axis.center = value;
            break;
        case LayoutAttribute::Width:
        case LayoutAttribute::Height:
            axis.size = value;
            axis.sizeRelation = c->relation();
            break;
        }
    }
    const Rect current = toLayout(view.frame());
    const Size intrinsic = view.intrinsicContentSize();
    auto [x, w] = solveAxis(horizontal, intrinsic.width, current.minX(), current.width());
    auto [y, h] = solveAxis(vertical, intrinsic.height, current.minY(), current.height());
    view.setFrame(fromLayout({x, y, w, h}));
    state_[&view] = State::Settled;
}

} // namespace ui
