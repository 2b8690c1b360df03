// Text metrics that are the same on every machine: a line is 1.2 em high (ascender 0.95 em, descender
// -0.25 em), a Latin character advances 0.6 em and a CJK or other wide character 1 em. Lines wrap between
// any two characters, as the pages' character wrapping does.
#pragma once

#include "platform/ui/TextMeasurer.h"

namespace ui::headless {

class HeadlessTextMeasurer : public TextMeasurer {
public:
    static constexpr double kLatinAdvance = 0.6;
    static constexpr double kWideAdvance = 1.0;

    FontMetrics metrics(const Font& font) const override;
    Size measure(const std::string& text, const Font& font, double width, double lineSpacing) const override;
    // The advance of one character (a Unicode code point) in the font.
    static double advance(char32_t c, const Font& font);
};

} // namespace ui::headless
