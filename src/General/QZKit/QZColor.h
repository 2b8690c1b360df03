// Colours made from "#RRGGBB" text, from 0-255 integer components, or at random from a light range.
#pragma once

#include "platform/ui/Color.h"

#include <cstdint>
#include <string_view>

// White unless the text is exactly "#" and six hexadecimal digits (either case).
ui::Color qz_colorWithHexString(std::string_view text, double alpha = 1.0);
// Each component divided by 255, not clamped.
ui::Color qz_colorWithIntR(std::int64_t r, std::int64_t g, std::int64_t b, double alhpa = 1.0);
// Red, green and blue each from 0.61 to 1.00 in steps of 0.01; opaque.
ui::Color qz_randomColor();
