/*
 * Turns a scroll position and a visible share into a knob rectangle and paints it. The setters
 * store their state and ask for a redraw; knobRect works out the geometry from that state at each
 * call, so nothing has to be kept in step with the bounds.
 */
#include "platform/ui/Scroller.h"

#include "platform/ui/GraphicsContext.h"

#include <algorithm>

namespace ui {
namespace {

constexpr Color kKnobColor{0, 0, 0, 0.35};
constexpr Color kTrackColor{0.98, 0.98, 0.98, 1};
constexpr double kInset = 2;

} // namespace

void Scroller::setKnob(double value, double proportion) {
    value_ = std::clamp(value, 0.0, 1.0);
    proportion_ = std::clamp(proportion, 0.0, 1.0);
    setNeedsDisplay(true);
}

void Scroller::setStyle(Style style) {
    style_ = style;
    setNeedsDisplay(true);
}

Rect Scroller::knobRect() const {
    const Rect track = bounds().insetBy(kInset, kInset);
    const double along = vertical_ ? track.height() : track.width();
    // The knob is at least 18 points long unless the track itself is shorter. On a track of 196 a
    // share of 0.05 gives 9.8, raised to 18, and the value then moves it over the remaining 178.
    const double length = std::max(along * proportion_, std::min(along, 18.0));
    const double offset = (along - length) * value_;
    // The value runs from the top; the model's y runs up.
    if (vertical_) return {track.x(), track.maxY() - offset - length, track.width(), length};
    return {track.x() + offset, track.y(), length, track.height()};
}

void Scroller::draw(GraphicsContext& g, Rect) {
    if (style_ == Style::Legacy) g.fill(Path::rect(bounds()), kTrackColor, FillRule::NonZero);
    // With nothing to scroll there is no knob, but a legacy track has been painted by now.
    if (proportion_ >= 1) return;
    const Rect knob = knobRect();
    g.fill(Path::roundedRect(knob, std::min(knob.width(), knob.height()) / 2), kKnobColor, FillRule::NonZero);
}

} // namespace ui
