// Where controls put one block of text: measured with the installed TextMeasurer and placed in an area by
// the control's alignment, so buttons, fields and labels all line text up the same way.
#pragma once

#include "platform/ui/Font.h"
#include "platform/ui/ParagraphStyle.h"
#include "platform/ui/Rect.h"

#include <string>

namespace ui {

// How a line stands in the height of its area.
enum class VerticalPlacement {
    // Drawn from the area's top: the rectangle covers the whole area.
    Top,
    // The line's own height, centred on the area.
    Centred,
    // From the top when the line fits the area's height, else centred on it, so that what the area
    // cannot show is cut evenly above and below instead of all from the bottom.
    TopUnlessTaller,
};

class TextLayout {
public:
    // The size of the text on one line (no wrapping).
    static Size lineSize(const std::string& text, const Font& font);
    // The rectangle the text is drawn in (from its top-left corner): it starts where the alignment puts the
    // text's first line and reaches the area's right edge; its height follows `placement`.
    static Rect place(const std::string& text, const Font& font, Rect area, TextAlignment alignment,
                      VerticalPlacement placement);
};

} // namespace ui
