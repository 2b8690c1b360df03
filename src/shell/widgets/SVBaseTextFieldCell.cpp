#include "shell/widgets/SVBaseTextFieldCell.h"

#include "platform/foundation/Context.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextMeasurer.h"

#include <cmath>

ui::Rect SVBaseTextFieldCell::adjustedFrameToVerticallyCenterText(ui::Rect frame, const ui::Font& font) {
    const ui::FontMetrics m = platform::Context::current().service<ui::TextMeasurer>().metrics(font);
    const double d = std::floor(frame.height() / 2 - (m.ascender + m.descender)) + 2;
    return {frame.x(), frame.y() + d, frame.width(), frame.height() - 2 * d};
}

ui::Rect SVBaseTextFieldCell::textRect(const ui::TextField& field, ui::Rect bounds) {
    const ui::Rect sides = field.ui::TextField::textRect(bounds);
    const ui::Rect band = adjustedFrameToVerticallyCenterText(bounds, field.font());
    return {sides.x(), band.y(), sides.width(), band.height()};
}
