/*
 * Measures one unwrapped line with the current context's TextMeasurer, then turns alignment and
 * vertical placement into the rectangle to draw it in.
 */
#include "platform/ui/TextLayout.h"

#include "platform/foundation/Context.h"
#include "platform/ui/TextMeasurer.h"

namespace ui {

Size TextLayout::lineSize(const std::string& text, const Font& font) {
    auto& measurer = platform::Context::current().service<TextMeasurer>();
    const Size measured = measurer.measure(text, font, 0, 0);
    // The font's line height is the floor, so text that measures lower still takes a full line.
    return {measured.width, std::max(measured.height, measurer.metrics(font).lineHeight())};
}

Rect TextLayout::place(const std::string& text, const Font& font, Rect area, TextAlignment alignment,
                       VerticalPlacement placement) {
    const Size size = lineSize(text, font);
    const double width = std::min(size.width, area.width());
    double x = area.x();
    if (alignment == TextAlignment::Center)
        x += (area.width() - width) / 2;
    else if (alignment == TextAlignment::Right)
        x += area.width() - width;
    const bool centred = placement == VerticalPlacement::Centred ||
                         (placement == VerticalPlacement::TopUnlessTaller && size.height > area.height());
    if (!centred) return {x, area.y(), area.maxX() - x, area.height()};
    // A 16-high line in a 10-high area at y 0 starts at -3, overhanging 3 at each end.
    return {x, area.midY() - size.height / 2, area.maxX() - x, size.height};
}

} // namespace ui
