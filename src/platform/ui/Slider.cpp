/*
 * Maps a value to a knob position and a pointer position back to a value. The three mouse handlers
 * share track, which inverts the geometry of knobRect and stores the result through
 * setDoubleValue, where the value is clamped. Drawing starts from fraction, so the bar, the knob
 * and the pointer handling agree as long as they use the same knobThickness.
 */
#include "platform/ui/Slider.h"

#include "platform/foundation/TextNumber.h"
#include "platform/ui/GraphicsContext.h"

#include <algorithm>
#include <cstdio>

namespace ui {
namespace {

constexpr Color kBarColor{0.8, 0.8, 0.8, 1};
constexpr Color kFilledColor{0.0, 0.48, 1.0, 1};
constexpr Color kKnobColor{1, 1, 1, 1};
constexpr Color kKnobEdgeColor{0.6, 0.6, 0.6, 1};

} // namespace

Slider::Slider(Rect frame) : Control(frame) {
    setContinuous(true);
}

void Slider::setMinValue(double value) {
    min_ = value;
    setDoubleValue(value_);
}

void Slider::setMaxValue(double value) {
    max_ = value;
    // Clamps the held value to the new range: at 0.8, lowering the maximum to 0.5 gives 0.5.
    // Raising it again does not bring 0.8 back.
    setDoubleValue(value_);
}

void Slider::setDoubleValue(double value) {
    // std::clamp needs its bounds in order, and the limits can be crossed while they are set one
    // after the other, as when the minimum becomes 5 before the maximum leaves 1.
    const double low = std::min(min_, max_);
    const double high = std::max(min_, max_);
    value_ = std::clamp(value, low, high);
    appearanceChanged();
}

std::string Slider::stringValue() const {
    char text[32];
    // %g keeps six significant digits, so 0.1234567 reads as 0.123457 and a trip through the text
    // can lose precision.
    std::snprintf(text, sizeof text, "%g", value_);
    return text;
}

void Slider::setStringValue(std::string value) {
    setDoubleValue(platform::doubleValue(value));
}

double Slider::fraction() const {
    // Equal or crossed limits give 0, which also avoids a division by zero.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0;
}

Rect Slider::barRect() const {
    const Rect b = bounds();
    if (isVertical()) return {b.midX() - kBarThickness / 2, b.y(), kBarThickness, b.height()};
    return {b.x(), b.midY() - kBarThickness / 2, b.width(), kBarThickness};
}

Rect Slider::knobRect() const {
    const Rect b = bounds();
    const double knob = knobThickness();
    // The knob travels over the length less its own, so it stays within the bounds: 200 points
    // with a knob of 20 leave 180, and a fraction of 0.5 starts it at 90.
    if (isVertical()) return {b.x(), b.y() + fraction() * (b.height() - knob), b.width(), knob};
    return {b.x() + fraction() * (b.width() - knob), b.y(), knob, b.height()};
}

void Slider::track(const Event& event) {
    const Point p = convertPoint(event.locationInWindow, nullptr);
    const Rect b = bounds();
    const double knob = knobThickness();
    const double along = isVertical() ? p.y - b.y() : p.x - b.x();
    const double room = (isVertical() ? b.height() : b.width()) - knob;
    // Half a knob is taken off so that its centre lands under the pointer: 100 along a length of
    // 200 gives (100 - 10) / 180 = 0.5. A slider with no room to travel takes the minimum.
    const double f = room > 0 ? (along - knob / 2) / room : 0;
    setDoubleValue(min_ + std::clamp(f, 0.0, 1.0) * (max_ - min_));
    if (isContinuous()) sendAction();
}

void Slider::mouseDown(const Event& event) {
    if (!isEnabled()) return;
    setHighlighted(true);
    track(event);
}

void Slider::mouseDragged(const Event& event) {
    if (!isEnabled()) return;
    track(event);
}

void Slider::mouseUp(const Event& event) {
    if (!isEnabled()) return;
    setHighlighted(false);
    track(event);
    // A continuous slider has sent its action from track just above, so the release sends one
    // action in either mode.
    if (!isContinuous()) sendAction();
}

void Slider::drawBar(GraphicsContext& g, Rect bar, bool) {
    const double radius = kBarThickness / 2;
    g.fill(Path::roundedRect(bar, radius), kBarColor, FillRule::NonZero);
    const Rect knob = knobRect();
    // The filled part ends at the knob's centre, where the knob covers its rounded end; the bar
    // must therefore be drawn before the knob.
    const Rect filled = isVertical() ? Rect{bar.x(), bar.y(), bar.width(), knob.midY() - bar.y()}
                                     : Rect{bar.x(), bar.y(), knob.midX() - bar.x(), bar.height()};
    g.fill(Path::roundedRect(filled, radius), kFilledColor, FillRule::NonZero);
}

void Slider::drawKnob(GraphicsContext& g, Rect knob) {
    const double side = std::min(knob.width(), knob.height());
    const Path circle = Path::oval({knob.midX() - side / 2, knob.midY() - side / 2, side, side});
    g.fill(circle, kKnobColor, FillRule::NonZero);
    g.stroke(circle, kKnobEdgeColor, 1, 1);
}

void Slider::draw(GraphicsContext& g, Rect) {
    drawBar(g, barRect(), isFlipped());
    drawKnob(g, knobRect());
}

} // namespace ui
