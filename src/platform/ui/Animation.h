// One animation of a layer property, as Core Animation describes one: two values make a basic
// from-to animation, more make keyframes. Pictures cannot be blended, so a contents animation shows each
// frame for an equal share of the duration; numbers, rectangles and colours are interpolated.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"

#include <functional>
#include <limits>
#include <variant>
#include <vector>

namespace ui {

enum class AnimatedProperty { Contents, Opacity, StrokeEnd, Frame, BackgroundColor };
enum class TimingFunction { Linear, EaseInEaseOut };

using AnimationValue = std::variant<double, Rect, Color, Image>;

struct Animation {
    static constexpr double kRepeatForever = std::numeric_limits<double>::infinity();

    AnimatedProperty property = AnimatedProperty::Opacity;
    std::vector<AnimationValue> values;
    double duration = 0.25;
    // Passes over the values; kRepeatForever never ends by itself.
    double repeatCount = 1;
    TimingFunction timing = TimingFunction::Linear;
    // Kept after the end, still showing its last value when fillsForwards.
    bool removedOnCompletion = true;
    bool fillsForwards = false;
    // Start runs on the run-loop turn after the animation was added; stop runs with finished = false when
    // the animation is removed or replaced before its end.
    std::function<void()> onStart;
    std::function<void(bool finished)> onStop;

    static Animation basic(AnimatedProperty property, AnimationValue from, AnimationValue to, double duration,
                           TimingFunction timing = TimingFunction::Linear) {
        Animation a;
        a.property = property;
        a.values = {std::move(from), std::move(to)};
        a.duration = duration;
        a.timing = timing;
        return a;
    }
    static Animation keyframes(AnimatedProperty property, std::vector<AnimationValue> values,
                               double duration) {
        Animation a;
        a.property = property;
        a.values = std::move(values);
        a.duration = duration;
        return a;
    }
};

} // namespace ui
