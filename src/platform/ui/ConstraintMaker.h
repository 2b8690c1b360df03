// The builder that make/update/remake hand to a page: `m.top().equalTo(other->bottomAnchor()).offset(40)`,
// `m.height().equalTo(100)`, `m.width().greaterThanOrEqualTo(140)`, `m.edges().equalTo(*superview)`.
// What the page describes is installed when its function returns.
#pragma once

#include "platform/ui/EdgeInsets.h"
#include "platform/ui/LayoutConstraint.h"
#include "platform/ui/Size.h"

#include <memory>
#include <vector>

namespace ui {

class ConstraintMaker {
public:
    // One described line; several constraints for the compound attributes (edges, size, center).
    class Draft {
    public:
        Draft& equalTo(const Anchor& anchor) { return relate(LayoutRelation::Equal, anchor); }
        Draft& equalTo(const View& view) { return relate(LayoutRelation::Equal, view); }
        Draft& equalTo(double constant) { return relate(LayoutRelation::Equal, constant); }
        Draft& equalTo(Size size);
        Draft& greaterThanOrEqualTo(const Anchor& anchor) {
            return relate(LayoutRelation::GreaterThanOrEqual, anchor);
        }
        Draft& greaterThanOrEqualTo(const View& view) {
            return relate(LayoutRelation::GreaterThanOrEqual, view);
        }
        Draft& greaterThanOrEqualTo(double constant) {
            return relate(LayoutRelation::GreaterThanOrEqual, constant);
        }
        Draft& lessThanOrEqualTo(const Anchor& anchor) {
            return relate(LayoutRelation::LessThanOrEqual, anchor);
        }
        Draft& lessThanOrEqualTo(const View& view) { return relate(LayoutRelation::LessThanOrEqual, view); }
        Draft& lessThanOrEqualTo(double constant) {
            return relate(LayoutRelation::LessThanOrEqual, constant);
        }
        // Adds to every constant of the line.
        Draft& offset(double amount);
        // Moves edges inward: left and top by +amount, right and bottom by -amount.
        Draft& inset(double amount) { return insets({amount, amount, amount, amount}); }
        Draft& insets(EdgeInsets insets);

        // The handle of the line's (first) constraint, to change its constant later.
        std::shared_ptr<LayoutConstraint> constraint() const { return constraints_.front(); }
        operator std::shared_ptr<LayoutConstraint>() const { return constraint(); }
        const std::vector<std::shared_ptr<LayoutConstraint>>& constraints() const { return constraints_; }

    private:
        friend class ConstraintMaker;
        Draft& relate(LayoutRelation relation, const Anchor& anchor);
        Draft& relate(LayoutRelation relation, const View& view);
        Draft& relate(LayoutRelation relation, double constant);
        std::vector<std::shared_ptr<LayoutConstraint>> constraints_;
    };

    explicit ConstraintMaker(View& view) : view_(view) {}
    ConstraintMaker(const ConstraintMaker&) = delete;
    ConstraintMaker& operator=(const ConstraintMaker&) = delete;

    Draft& left() { return draft({LayoutAttribute::Left}); }
    Draft& right() { return draft({LayoutAttribute::Right}); }
    Draft& leading() { return left(); }
    Draft& trailing() { return right(); }
    Draft& top() { return draft({LayoutAttribute::Top}); }
    Draft& bottom() { return draft({LayoutAttribute::Bottom}); }
    Draft& centerX() { return draft({LayoutAttribute::CenterX}); }
    Draft& centerY() { return draft({LayoutAttribute::CenterY}); }
    Draft& width() { return draft({LayoutAttribute::Width}); }
    Draft& height() { return draft({LayoutAttribute::Height}); }
    Draft& edges() {
        return draft(
            {LayoutAttribute::Left, LayoutAttribute::Top, LayoutAttribute::Right, LayoutAttribute::Bottom});
    }
    Draft& size() { return draft({LayoutAttribute::Width, LayoutAttribute::Height}); }
    Draft& center() { return draft({LayoutAttribute::CenterX, LayoutAttribute::CenterY}); }

    // Every constraint described so far, in order.
    std::vector<std::shared_ptr<LayoutConstraint>> described() const;

private:
    Draft& draft(std::initializer_list<LayoutAttribute> attributes);

    View& view_;
    std::vector<std::unique_ptr<Draft>> drafts_;
};

} // namespace ui
