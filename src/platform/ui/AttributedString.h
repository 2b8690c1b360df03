// Text with a font and a foreground colour over ranges of it. Ranges count UTF-16 code units, as the
// platform's text does; a later span wins over an earlier one where they overlap.
#pragma once

#include "platform/ui/Color.h"
#include "platform/ui/Font.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class AttributedString {
public:
    struct Range {
        std::size_t location = 0;
        std::size_t length = 0;
        bool operator==(const Range&) const = default;
    };
    // One styling step: a font, a colour or both over a range.
    struct Span {
        Range range;
        std::optional<Font> font;
        std::optional<Color> foregroundColor;
    };
    // What applies at one position; nothing where no span set it.
    struct Attributes {
        std::optional<Font> font;
        std::optional<Color> foregroundColor;
    };

    AttributedString() = default;
    explicit AttributedString(std::string text) : text_(std::move(text)) {}

    // UTF-8.
    const std::string& string() const { return text_; }
    const std::vector<Span>& spans() const { return spans_; }
    // The caller keeps the range inside the text.
    void addAttributes(Range range, std::optional<Font> font, std::optional<Color> foregroundColor);
    Attributes attributesAtIndex(std::size_t index) const;

private:
    std::string text_;
    std::vector<Span> spans_;
};

} // namespace ui
