#include "General/QZKit/QZMake.h"

#include "platform/foundation/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextMeasurer.h"

#include <algorithm>

namespace {

constexpr double kScratchHeight = 1000;

const ui::TextMeasurer& measurer() {
    return platform::Context::current().service<ui::TextMeasurer>();
}

} // namespace

bool qz_isOn(const ui::Button& button) {
    return button.state() == ui::StateValue::On;
}

void qz_setIsOn(ui::Button& button, bool on) {
    button.setState(on ? ui::StateValue::On : ui::StateValue::Off);
}

double textHeight(ui::TextField& field) {
    field.layoutSubtreeIfNeeded();
    // A fresh field of the same width, font and text: what the text needs, whatever the field's own look.
    ui::TextField scratch({0, 0, field.frame().width(), kScratchHeight});
    scratch.setFont(field.font());
    scratch.setStringValue(field.stringValue());
    const ui::Rect text = scratch.textRect(scratch.bounds());
    const double lines =
        std::max(measurer().measure(scratch.stringValue(), scratch.font(), text.width(), 0).height,
                 measurer().metrics(scratch.font()).lineHeight());
    return lines + (kScratchHeight - text.height());
}

double textHeightWithWidth(const std::string& text, const ui::Font& font, const ui::ParagraphStyle& style,
                           double width) {
    return measurer().measure(text, font, width, style.lineSpacing).height;
}
