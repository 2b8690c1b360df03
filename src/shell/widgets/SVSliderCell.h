// The kit's flat slider: a thin track with soft ends over the whole bar, the part from the minimum to the
// knob in teal, and a round knob whose left (or lower) edge sits where that filled part ends.
#pragma once

#include "platform/ui/Slider.h"

class SVSliderCell : public ui::Slider {
public:
    explicit SVSliderCell(ui::Rect frame = {});

    ui::Color sliderProgressColor() const { return sliderProgressColor_; }
    void setSliderProgressColor(ui::Color color) { set(sliderProgressColor_, color); }
    ui::Color sliderBackgroundColor() const { return sliderBackgroundColor_; }
    void setSliderBackgroundColor(ui::Color color) { set(sliderBackgroundColor_, color); }
    ui::Color sliderKnobColor() const { return sliderKnobColor_; }
    void setSliderKnobColor(ui::Color color) { set(sliderKnobColor_, color); }
    double sliderHeight() const { return sliderHeight_; }
    void setSliderHeight(double height) { set(sliderHeight_, height); }
    double sliderBarRadius() const { return sliderBarRadius_; }
    void setSliderBarRadius(double radius) { set(sliderBarRadius_, radius); }
    double sliderKnobWidth() const { return sliderKnobWidth_; }
    void setSliderKnobWidth(double width) { set(sliderKnobWidth_, width); }
    double sliderKnobHeight() const { return sliderKnobHeight_; }
    void setSliderKnobHeight(double height) { set(sliderKnobHeight_, height); }
    // The filled part as last drawn; the knob is placed from it.
    ui::Rect leftBarRect() const { return leftBarRect_; }

    // Where the value sits between the minimum and the maximum; 0 when they are equal.
    double filledFraction() const;
    double knobThickness() const override { return isVertical() ? sliderKnobHeight_ : sliderKnobWidth_; }
    void drawBar(ui::GraphicsContext& context, ui::Rect barRect, bool flipped) override;
    void drawKnob(ui::GraphicsContext& context, ui::Rect knobRect) override;

private:
    template <class T> void set(T& field, T value) {
        field = value;
        setNeedsDisplay(true);
    }

    ui::Color sliderProgressColor_;
    ui::Color sliderBackgroundColor_;
    ui::Color sliderKnobColor_;
    double sliderHeight_ = 6;
    double sliderBarRadius_ = 3;
    double sliderKnobWidth_ = 22;
    double sliderKnobHeight_ = 22;
    ui::Rect leftBarRect_;
};
