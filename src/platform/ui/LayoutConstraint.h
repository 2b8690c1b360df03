// One layout constraint, as the builder makes it: an attribute of a view equal to (or at least, at most)
// an attribute of another view plus a constant, or a plain constant for a size. The handle stays valid for
// the page that keeps it; setConstant moves the view at the next layout. A removed constraint is inactive
// and its constant no longer counts.
#pragma once

#include <memory>
#include <optional>

namespace ui {

class View;

enum class LayoutAttribute { Left, Right, Top, Bottom, CenterX, CenterY, Width, Height };
enum class LayoutRelation { Equal, GreaterThanOrEqual, LessThanOrEqual };

inline bool isHorizontal(LayoutAttribute a) {
    return a == LayoutAttribute::Left || a == LayoutAttribute::Right || a == LayoutAttribute::CenterX ||
           a == LayoutAttribute::Width;
}
inline bool isSize(LayoutAttribute a) {
    return a == LayoutAttribute::Width || a == LayoutAttribute::Height;
}
const char* attributeName(LayoutAttribute a);

// An attribute of a view as the other side of a constraint.
struct Anchor {
    std::weak_ptr<View> view;
    LayoutAttribute attribute;
};

class LayoutConstraint {
public:
    LayoutConstraint(std::weak_ptr<View> first, LayoutAttribute attribute)
        : first_(std::move(first)), attribute_(attribute) {}

    View* firstItem() const { return first_.lock().get(); }
    LayoutAttribute attribute() const { return attribute_; }
    LayoutRelation relation() const { return relation_; }
    // The other side; nothing for a constant size, or for a position relative to the superview's edge.
    std::optional<Anchor> target() const { return target_; }
    View* secondItem() const { return target_ ? target_->view.lock().get() : nullptr; }
    double constant() const { return constant_; }
    void setConstant(double constant);
    bool isActive() const { return active_; }

    // Same first attribute, relation and other side: what update() looks for.
    bool sameShape(const LayoutConstraint& other) const;

private:
    friend class ConstraintMaker;
    friend class View;

    std::weak_ptr<View> first_;
    LayoutAttribute attribute_;
    LayoutRelation relation_ = LayoutRelation::Equal;
    std::optional<Anchor> target_;
    double constant_ = 0;
    bool active_ = false;
};

} // namespace ui
