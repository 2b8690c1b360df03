#include "shell/widgets/SVButton.h"

#include "General/QZKit/QZUTF16.h"

namespace {
constexpr ui::Color kClear{0, 0, 0, 0};
}

SVButton::SVButton(ui::Rect frame) : ui::Button(frame) {
    ui::Button::setTitle("");
    setWantsLayer(true);
    layer().setBackgroundColor(kClear);
    layer().setBorderWidth(0);
    setBordered(false);
    setBezelStyle(BezelStyle::SmallSquare);
    setButtonType(Type::MomentaryPushIn);
    hover_.update(*this);
}

void SVButton::applyTitleAttributes(std::string title) {
    ui::AttributedString attributed(std::move(title));
    // No font attribute: the title always shows in the button's current font, also after a later setFont.
    if (titleColor_)
        attributed.addAttributes({0, QZUTF16::length(attributed.string())}, std::nullopt, titleColor_);
    setAttributedTitle(std::move(attributed));
}

void SVButton::setTitle(std::string title) {
    applyTitleAttributes(std::move(title));
}

void SVButton::setTitleColor(std::optional<ui::Color> color) {
    if (!color) return;
    titleColor_ = color;
    applyTitleAttributes(ui::Button::title());
}

void SVButton::performClick() {
    if (!isEnabled()) return;
    if (keepsState()) {
        ui::Button::performClick();
        return;
    }
    setState(state() == ui::StateValue::On ? ui::StateValue::Off : ui::StateValue::On);
    sendAction();
}

void SVButton::mouseDown(const ui::Event&) {
    if (!isEnabled()) return;
    pressed_ = PressedLook{titleColor_, layer().backgroundColor(), layer().borderColor()};
    if (highlightTitleColor_) setTitleColor(highlightTitleColor_);
    if (highlightBorderColor_) layer().setBorderColor(highlightBorderColor_);
    if (highlightBackGroundColor_) layer().setBackgroundColor(highlightBackGroundColor_);
}

void SVButton::mouseUp(const ui::Event&) {
    if (!pressed_) return;
    const PressedLook before = *pressed_;
    pressed_.reset();
    // The look of the moment of the press comes back, so buttons on any background keep theirs.
    if (titleColor_ != before.originalColor) {
        titleColor_ = before.originalColor;
        applyTitleAttributes(ui::Button::title());
    }
    layer().setBorderColor(before.border);
    layer().setBackgroundColor(before.background);
    performClick();
}
