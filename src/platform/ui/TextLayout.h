// Where controls put one block of text: measured with the installed TextMeasurer and placed in an area by
// the control's alignment, so buttons, fields and labels all line text up the same way.
#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/ParagraphStyle.h"
#include "platform/ui/Rect.h"

#include <string>

namespace ui {

class TextLayout {
public:
    // The size of the text on one line (no wrapping).
    static Size lineSize(const std::string& text, const Font& font);
    // The rectangle the text is drawn in (from its top-left corner): it starts where the alignment puts the
    // text's first line and reaches the area's right edge; it covers the area's height, or the line's
    // height centred on it when `centreVertically`. Left-aligned text is drawn in the whole area.
    static Rect place(const std::string& text, const Font& font, Rect area, TextAlignment alignment,
                      bool centreVertically);
};

} // namespace ui
