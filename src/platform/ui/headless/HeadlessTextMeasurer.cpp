#include "platform/ui/headless/HeadlessTextMeasurer.h"

#include <algorithm>
#include <vector>

namespace ui::headless {
namespace {

// Code points of UTF-8 text; a stray byte counts as one character of its own.
std::vector<char32_t> codePoints(const std::string& text) {
    std::vector<char32_t> out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80           ? 1
                           : (lead >> 5) == 0x6  ? 2
                           : (lead >> 4) == 0xE  ? 3
                           : (lead >> 3) == 0x1E ? 4
                                                 : 1;
        if (i + length > text.size() || length == 1) {
            out.push_back(lead);
            ++i;
            continue;
        }
        char32_t c = lead & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        out.push_back(c);
        i += length;
    }
    return out;
}

} // namespace

FontMetrics HeadlessTextMeasurer::metrics(const Font& font) const {
    return {0.95 * font.pointSize, -0.25 * font.pointSize, 0};
}

double HeadlessTextMeasurer::advance(char32_t c, const Font& font) {
    return (c >= 0x2E80 ? kWideAdvance : kLatinAdvance) * font.pointSize;
}

Size HeadlessTextMeasurer::measure(const std::string& text, const Font& font, double width,
                                   double lineSpacing) const {
    if (text.empty()) return {0, 0};
    double widest = 0, line = 0;
    int lines = 1;
    for (char32_t c : codePoints(text)) {
        if (c == '\n') {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
            continue;
        }
        const double a = advance(c, font);
        if (width > 0 && line > 0 && line + a > width) {
            widest = std::max(widest, line);
            line = 0;
            ++lines;
        }
        line += a;
    }
    widest = std::max(widest, line);
    return {widest, lines * metrics(font).lineHeight() + (lines - 1) * lineSpacing};
}

} // namespace ui::headless
