/*
 * Ties a layer's mask, shape sublayers and animations to one change handler. A shape is handed
 * onChange_ as it stands when it is attached, so setChangeHandler passes a later handler on to the
 * shapes already there. Animated values come from the animator, with the model value as fallback.
 */
#include "platform/ui/Layer.h"

#include "platform/ui/ShapeLayer.h"

#include <algorithm>

namespace ui {

void Layer::setMask(std::shared_ptr<ShapeLayer> mask) {
    if (mask) mask->setChangeHandler(onChange_);
    mask_ = std::move(mask);
    changed();
}

void Layer::addSublayer(std::shared_ptr<ShapeLayer> layer) {
    if (!layer) return;
    layer->setChangeHandler(onChange_);
    sublayers_.push_back(std::move(layer));
    changed();
}

void Layer::removeSublayer(const ShapeLayer& layer) {
    // Matches by address, so a shape added twice goes from both places.
    std::erase_if(sublayers_, [&](const auto& l) { return l.get() == &layer; });
    changed();
}

void Layer::setChangeHandler(std::function<void()> handler) {
    onChange_ = std::move(handler);
    if (mask_) mask_->setChangeHandler(onChange_);
    for (auto& sublayer : sublayers_)
        sublayer->setChangeHandler(onChange_);
}

void Layer::addAnimation(const std::string& key, Animation animation) {
    animator_.add(key, std::move(animation));
    changed();
}

std::optional<Image> Layer::presentationContents() const {
    if (auto value = animator_.valueNow(AnimatedProperty::Contents))
        if (auto* image = std::get_if<Image>(&*value)) return *image;
    return contents_;
}

double Layer::presented(AnimatedProperty property, double model) const {
    if (auto value = animator_.valueNow(property))
        if (auto* number = std::get_if<double>(&*value)) return *number;
    return model;
}

} // namespace ui
