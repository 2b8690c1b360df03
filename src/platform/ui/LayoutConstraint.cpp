/*
 * Names the layout attributes, passes a changed constant on to layout and compares constraints by
 * shape.
 */
#include "platform/ui/LayoutConstraint.h"

#include "platform/ui/View.h"

namespace ui {

const char* attributeName(LayoutAttribute a) {
    // Indexed by the enum's value, so the order must follow LayoutAttribute: CenterX is 4 and
    // gives "centerX".
    static constexpr const char* names[] = {"left",    "right",   "top",   "bottom",
                                            "centerX", "centerY", "width", "height"};
    return names[static_cast<int>(a)];
}

void LayoutConstraint::setConstant(double constant) {
    if (constant_ == constant) return;
    constant_ = constant;
    if (!active_) return;
    if (View* view = firstItem(); view && view->superview()) view->superview()->setNeedsLayout(true);
}

bool LayoutConstraint::sameShape(const LayoutConstraint& other) const {
    if (attribute_ != other.attribute_ || relation_ != other.relation_) return false;
    if (target_.has_value() != other.target_.has_value()) return false;
    // The constant is not compared: width = 100 and width = 120 have the same shape.
    return !target_ || (secondItem() == other.secondItem() && target_->attribute == other.target_->attribute);
}

} // namespace ui
