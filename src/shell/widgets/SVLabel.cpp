#include "shell/widgets/SVLabel.h"

#include "shell/widgets/SVBaseTextFieldCell.h"

SVLabel::SVLabel(ui::Rect frame) : ui::TextField(frame) {
    setBordered(false);
    setBezeled(false);
    setDrawsBackground(false);
    setEditable(false);
    setSelectable(false);
    setStringValue("");
}

ui::Rect SVLabel::textRect(ui::Rect bounds) const {
    return SVBaseTextFieldCell::textRect(*this, bounds);
}
