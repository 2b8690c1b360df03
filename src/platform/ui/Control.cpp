#include "platform/ui/Control.h"

#include "platform/foundation/TextNumber.h"

namespace ui {

bool Control::sendAction() {
    if (!action_) return false;
    // The action may drop the last other reference to this control (a page closing itself).
    auto keepAlive = weakSelf().lock();
    Action action = action_;
    action(*this);
    return true;
}

void Control::setEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    appearanceChanged();
}

void Control::setHighlighted(bool highlighted) {
    if (highlighted == highlighted_) return;
    highlighted_ = highlighted;
    appearanceChanged();
}

void Control::setFont(Font font) {
    font_ = std::move(font);
    invalidateIntrinsicContentSize();
    appearanceChanged();
}

void Control::setAlignment(TextAlignment alignment) {
    alignment_ = alignment;
    appearanceChanged();
}

void Control::setToolTip(std::string tip) {
    toolTip_ = std::move(tip);
    appearanceChanged();
}

void Control::setStringValue(std::string value) {
    stringValue_ = std::move(value);
    invalidateIntrinsicContentSize();
    appearanceChanged();
}

std::int64_t Control::integerValue() const {
    return platform::integerValue(stringValue());
}

} // namespace ui
