// The colours the widget kit and its pages name as 8-bit RGB: the accent teal of selections, carets and
// call-to-action buttons, and the text greys.
#pragma once

#include "platform/ui/Color.h"

namespace svkit {

constexpr ui::Color rgb(int red, int green, int blue, double alpha = 1) {
    return {red / 255.0, green / 255.0, blue / 255.0, alpha};
}

constexpr ui::Color kTeal = rgb(0, 175, 204);
constexpr ui::Color kPrimaryText = rgb(38, 12, 12);
constexpr ui::Color kSecondaryText = rgb(112, 112, 112);

} // namespace svkit
