#include "shell/widgets/SVTextFiledCenter.h"

#include "platform/foundation/Context.h"
#include "platform/ui/TextMeasurer.h"

#include <cmath>

ui::Rect SVTextFiledCenter::adjustedFrameToVerticallyCenterText(ui::Rect rect) const {
    const ui::Rect text = textRect({{0, 0}, rect.size});
    const ui::Size needed = platform::Context::current().service<ui::TextMeasurer>().measure(
        stringValue(), font(), text.width(), 0);
    // The field's own border and bezel around the text.
    const double fitting = std::ceil(needed.height + rect.height() - text.height());
    const double offset = std::floor((rect.height() - fitting) / 2);
    return {frame().x(), frame().y() + offset, rect.width(), fitting};
}

void SVTextFiledCenter::layout() {
    ui::TextField::layout();
    setFrame(adjustedFrameToVerticallyCenterText(bounds()));
}

void SVTextFiledCenter::setStringValue(std::string value) {
    ui::TextField::setStringValue(std::move(value));
    setNeedsLayout(true);
}
