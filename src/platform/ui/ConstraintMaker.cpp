#include "platform/ui/ConstraintMaker.h"

#include "platform/ui/View.h"

namespace ui {

ConstraintMaker::Draft& ConstraintMaker::draft(std::initializer_list<LayoutAttribute> attributes) {
    auto d = std::make_unique<Draft>();
    for (LayoutAttribute a : attributes)
        d->constraints_.push_back(std::make_shared<LayoutConstraint>(view_.weakSelf(), a));
    drafts_.push_back(std::move(d));
    return *drafts_.back();
}

std::vector<std::shared_ptr<LayoutConstraint>> ConstraintMaker::described() const {
    std::vector<std::shared_ptr<LayoutConstraint>> all;
    for (const auto& d : drafts_)
        all.insert(all.end(), d->constraints_.begin(), d->constraints_.end());
    return all;
}

ConstraintMaker::Draft& ConstraintMaker::Draft::relate(LayoutRelation relation, const Anchor& anchor) {
    for (auto& c : constraints_) {
        c->relation_ = relation;
        c->target_ = anchor;
    }
    return *this;
}

ConstraintMaker::Draft& ConstraintMaker::Draft::relate(LayoutRelation relation, const View& view) {
    // A view on the other side means its attribute of the same name.
    for (auto& c : constraints_) {
        c->relation_ = relation;
        c->target_ = Anchor{view.weakSelf(), c->attribute_};
    }
    return *this;
}

ConstraintMaker::Draft& ConstraintMaker::Draft::relate(LayoutRelation relation, double constant) {
    for (auto& c : constraints_) {
        c->relation_ = relation;
        c->target_.reset();
        c->constant_ = constant;
    }
    return *this;
}

ConstraintMaker::Draft& ConstraintMaker::Draft::equalTo(Size size) {
    for (auto& c : constraints_) {
        c->relation_ = LayoutRelation::Equal;
        c->target_.reset();
        c->constant_ = c->attribute_ == LayoutAttribute::Height ? size.height : size.width;
    }
    return *this;
}

ConstraintMaker::Draft& ConstraintMaker::Draft::offset(double amount) {
    for (auto& c : constraints_)
        c->constant_ += amount;
    return *this;
}

ConstraintMaker::Draft& ConstraintMaker::Draft::insets(EdgeInsets insets) {
    for (auto& c : constraints_) {
        switch (c->attribute_) {
        case LayoutAttribute::Left:
            c->constant_ += insets.left;
            break;
        case LayoutAttribute::Top:
            c->constant_ += insets.top;
            break;
        case LayoutAttribute::Right:
            c->constant_ -= insets.right;
            break;
        case LayoutAttribute::Bottom:
            c->constant_ -= insets.bottom;
            break;
        default:
            break;
        }
    }
    return *this;
}

} // namespace ui
