// A slider: a value between a minimum and a maximum, shown as a knob on a bar (vertical when the slider
// is taller than wide). Pressing or dragging moves the knob under the pointer; the action goes while
// dragging when continuous and at the release. Subclasses draw their own bar and knob through the hooks.
#pragma once

#include "platform/ui/Control.h"

namespace ui {

class Slider : public Control {
public:
    static constexpr double kKnobThickness = 20;
    static constexpr double kBarThickness = 4;

    explicit Slider(Rect frame = {});

    double minValue() const { return min_; }
    void setMinValue(double value);
    double maxValue() const { return max_; }
    void setMaxValue(double value);
    double doubleValue() const { return value_; }
    // Kept within the minimum and the maximum.
    void setDoubleValue(double value);
    std::string stringValue() const override;
    void setStringValue(std::string value) override;
    bool isVertical() const { return frame().height() > frame().width(); }
    // The knob's length along the bar.
    virtual double knobThickness() const { return kKnobThickness; }

    // Where the value sits along the bar: 0 at the minimum, 1 at the maximum.
    double fraction() const;
    Rect barRect() const;
    Rect knobRect() const;

    // Drawing hooks, in the slider's coordinates.
    virtual void drawBar(GraphicsContext& context, Rect barRect, bool flipped);
    virtual void drawKnob(GraphicsContext& context, Rect knobRect);

    void mouseDown(const Event& event) override;
    void mouseDragged(const Event& event) override;
    void mouseUp(const Event& event) override;
    void draw(GraphicsContext& context, Rect dirtyRect) override;

private:
    // Moves the knob's centre under a point in window coordinates.
    void track(const Event& event);

    double min_ = 0;
    double max_ = 1;
    double value_ = 0;
};

} // namespace ui
