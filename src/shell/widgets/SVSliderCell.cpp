#include "shell/widgets/SVSliderCell.h"

#include "platform/ui/GraphicsContext.h"
#include "shell/widgets/SVKitColors.h"

SVSliderCell::SVSliderCell(ui::Rect frame)
    : ui::Slider(frame), sliderProgressColor_(svkit::rgb(212, 212, 212)),
      sliderBackgroundColor_(svkit::kTeal), sliderKnobColor_(svkit::rgb(190, 195, 68)) {}

double SVSliderCell::filledFraction() const {
    // Equal ends leave nothing to divide: the slider shows empty.
    if (maxValue() == minValue()) return 0;
    return (doubleValue() - minValue()) / (maxValue() - minValue());
}

void SVSliderCell::drawBar(ui::GraphicsContext& g, ui::Rect bar, bool) {
    const ui::Rect b = bounds();
    const double f = filledFraction();
    ui::Rect track;
    if (bar.width() > bar.height()) {
        leftBarRect_ = {bar.x(), bar.y(), f * (b.width() - sliderKnobWidth_), sliderHeight_};
        track = {bar.x(), bar.y(), bar.width(), sliderHeight_};
    } else {
        leftBarRect_ = {bar.x(), bar.y(), sliderHeight_, f * (b.height() - sliderKnobHeight_)};
        track = {bar.x(), bar.y(), sliderHeight_, bar.height()};
    }
    g.fill(ui::Path::roundedRect(track, sliderBarRadius_), sliderProgressColor_, ui::FillRule::NonZero);
    g.fill(ui::Path::roundedRect(leftBarRect_, sliderBarRadius_), sliderBackgroundColor_,
           ui::FillRule::NonZero);
}

void SVSliderCell::drawKnob(ui::GraphicsContext& g, ui::Rect knob) {
    const ui::Rect& filled = leftBarRect_;
    ui::Rect drawn;
    if (!isVertical()) {
        drawn = {filled.width(), filled.y() + filled.height() / 2 - sliderKnobHeight_ / 2, sliderKnobWidth_,
                 sliderKnobHeight_};
    } else {
        const double y = filled.height() == 0 ? knob.y() - 1 : knob.y();
        drawn = {filled.x() + filled.width() / 2 - sliderKnobHeight_ / 2, y, sliderKnobWidth_,
                 sliderKnobHeight_};
    }
    // Corner radii as large as the knob: a circle for a square knob.
    g.fill(ui::Path::oval(drawn), sliderKnobColor_, ui::FillRule::NonZero);
}
