// How a control or an attributed string lays out its text: the horizontal alignment, where a line that
// does not fit is cut or wrapped, and the extra space between lines.
#pragma once

namespace ui {

enum class TextAlignment { Left, Right, Center, Justified, Natural };

enum class LineBreakMode {
    WordWrapping,
    CharWrapping,
    Clipping,
    TruncatingHead,
    TruncatingTail,
    TruncatingMiddle
};

struct ParagraphStyle {
    double lineSpacing = 0;
    TextAlignment alignment = TextAlignment::Natural;
    LineBreakMode lineBreakMode = LineBreakMode::WordWrapping;
    bool operator==(const ParagraphStyle&) const = default;
};

} // namespace ui
