// Port to the backend's text engine: font metrics and the size text needs when wrapped at a width. The
// headless backend answers from fixed advances, so layouts that depend on text are the same on every machine.
#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/Size.h"

#include <string>

namespace ui {

struct FontMetrics {
    double ascender = 0;
    // Below the baseline, so negative.
    double descender = 0;
    double leading = 0;
    double lineHeight() const { return ascender - descender + leading; }
};

class TextMeasurer {
public:
    virtual ~TextMeasurer() = default;

    virtual FontMetrics metrics(const Font& font) const = 0;
    // The bounding size of `text` (UTF-8) wrapped at `width` (no wrapping when width <= 0), breaking lines
    // between characters, with `lineSpacing` extra points between lines.
    virtual Size measure(const std::string& text, const Font& font, double width,
                         double lineSpacing) const = 0;
};

} // namespace ui
