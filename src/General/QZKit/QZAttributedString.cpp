#include "General/QZKit/QZAttributedString.h"

#include "platform/foundation/Log.h"

#include <memory>
#include <unicode/regex.h>
#include <unicode/unistr.h>

namespace {

std::size_t utf16Length(const std::string& text) {
    return static_cast<std::size_t>(icu::UnicodeString::fromUTF8(text).length());
}

} // namespace

std::optional<ui::AttributedString> qz_attributedStringWithString(const std::string& text,
                                                                  const std::optional<ui::Font>& font,
                                                                  const std::optional<ui::Color>& color) {
    if (text.empty() || !font || !color) return std::nullopt;
    ui::AttributedString string(text);
    qz_updateWithFont(string, font, color);
    return string;
}

ui::AttributedString qz_mutableAttributedStringWithString(const std::string& text,
                                                          const std::optional<ui::Font>& font,
                                                          const std::optional<ui::Color>& color) {
    return qz_attributedStringWithString(text, font, color).value_or(ui::AttributedString(text));
}

void qz_updateWithFont(ui::AttributedString& string, const std::optional<ui::Font>& font,
                       const std::optional<ui::Color>& color) {
    qz_updateWithFont(string, font, color, ui::AttributedString::Range{0, utf16Length(string.string())});
}

void qz_updateWithFont(ui::AttributedString& string, const std::optional<ui::Font>& font,
                       const std::optional<ui::Color>& color, ui::AttributedString::Range range) {
    const std::size_t length = utf16Length(string.string());
    if (range.location > length || range.length > length - range.location) {
        platform::Log::write("attributed text: range " + std::to_string(range.location) + "+" +
                             std::to_string(range.length) + " beyond length " + std::to_string(length) +
                             " ignored");
        return;
    }
    string.addAttributes(range, font, color);
}

void qz_updateWithFont(ui::AttributedString& string, const std::optional<ui::Font>& font,
                       const std::optional<ui::Color>& color, const std::string& pattern) {
    UErrorCode status = U_ZERO_ERROR;
    auto expression = std::unique_ptr<icu::RegexPattern>(
        icu::RegexPattern::compile(icu::UnicodeString::fromUTF8(pattern), UREGEX_CASE_INSENSITIVE, status));
    if (U_FAILURE(status)) {
        platform::Log::write(std::string("attributed text: pattern does not compile: ") +
                             u_errorName(status));
        return;
    }
    const icu::UnicodeString text = icu::UnicodeString::fromUTF8(string.string());
    auto matcher = std::unique_ptr<icu::RegexMatcher>(expression->matcher(text, status));
    while (U_SUCCESS(status) && matcher->find(status)) {
        const auto start = matcher->start(status);
        const auto end = matcher->end(status);
        if (U_FAILURE(status)) break;
        string.addAttributes({static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)}, font,
                             color);
    }
}
