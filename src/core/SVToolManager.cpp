#include "core/SVToolManager.h"

#include "General/QZKit/QZUTF16.h"
#include "platform/foundation/Context.h"
#include "platform/ui/TextMeasurer.h"

#include <algorithm>
#include <unicode/uchar.h>

namespace {

constexpr double kTextMargin = 2.0;

ui::Size measured(const std::string& text, double width, const ui::Font& font) {
    return platform::Context::current().service<ui::TextMeasurer>().measure(text, font, width, 0);
}

} // namespace

SVToolManager& SVToolManager::sharedInstance() {
    return platform::Context::current().shared<SVToolManager>();
}

bool SVToolManager::isHaveText(const std::string& text) {
    // Both ends lose every character Unicode counts as white space (the ideographic space, no-break
    // spaces, line and paragraph separators among them); inside, only blanks and line feeds go.
    std::u32string characters;
    for (std::size_t at = 0; at < text.size();) {
        const auto character = QZUTF16::decode(text, at);
        characters.push_back(character.value);
        at = character.end;
    }
    auto isSpace = [](char32_t c) { return u_isUWhiteSpace(static_cast<UChar32>(c)) != 0; };
    const auto first = std::find_if_not(characters.begin(), characters.end(), isSpace);
    const auto last = std::find_if_not(characters.rbegin(), characters.rend(), isSpace).base();
    return std::any_of(first, std::max(first, last), [](char32_t c) { return c != U' ' && c != U'\n'; });
}

double SVToolManager::textHeight(const std::string& text, double width, const ui::Font& font) {
    return measured(text, width, font).height + kTextMargin;
}

double SVToolManager::textWidth(const std::string& text, double height, const ui::Font& font) {
    // Lines end only at line breaks here, so every line is laid out whatever the height, and the widest
    // one decides.
    return measured(text, 0, font).width + kTextMargin;
}
