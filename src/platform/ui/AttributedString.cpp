/*
 * Styling is an append-only list of spans, resolved afresh at each lookup.
 */
#include "platform/ui/AttributedString.h"

namespace ui {

void AttributedString::addAttributes(Range range, std::optional<Font> font,
                                     std::optional<Color> foregroundColor) {
    if (range.length == 0 || (!font && !foregroundColor)) return;
    spans_.push_back(Span{range, std::move(font), std::move(foregroundColor)});
}

AttributedString::Attributes AttributedString::attributesAtIndex(std::size_t index) const {
    Attributes attributes;
    // Font and colour resolve separately, so a later colour-only span keeps the font an earlier
    // one set.
    for (const Span& span : spans_) {
        // Comparing the difference avoids location + length, which could wrap.
        if (index < span.range.location || index - span.range.location >= span.range.length) continue;
        if (span.font) attributes.font = span.font;
        if (span.foregroundColor) attributes.foregroundColor = span.foregroundColor;
    }
    return attributes;
}

} // namespace ui
