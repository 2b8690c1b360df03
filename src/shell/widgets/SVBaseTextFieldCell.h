// Centres one line of text vertically in a field of any height. The kit's labels and input fields take
// their text rectangle from here, so the drawn text and the hosted editor share one band.
#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/Rect.h"

namespace ui {
class TextField;
}

class SVBaseTextFieldCell {
public:
    SVBaseTextFieldCell() = delete;

    // The frame inset by d at the top and the bottom, d = floor(h / 2 - (ascender + descender)) + 2 for the
    // font's metrics; in a field lower than the font d is 0 or negative and the band reaches beyond it.
    static ui::Rect adjustedFrameToVerticallyCenterText(ui::Rect frame, const ui::Font& font);
    // The centred band of `field`, keeping the field's own left and right insets.
    static ui::Rect textRect(const ui::TextField& field, ui::Rect bounds);
};
