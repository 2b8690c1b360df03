#include "core/SVToolManager.h"

#include "platform/foundation/Context.h"
#include "platform/ui/TextMeasurer.h"

#include <algorithm>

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
    // Trimming at both ends takes every white-space character; inside only blanks and line feeds go.
    const char* whiteSpace = " \t\n\r\v\f";
    const auto first = text.find_first_not_of(whiteSpace);
    if (first == std::string::npos) return false;
    const auto last = text.find_last_not_of(whiteSpace);
    return std::any_of(text.begin() + first, text.begin() + last + 1,
                       [](char c) { return c != ' ' && c != '\n'; });
}

double SVToolManager::textHeight(const std::string& text, double width, const ui::Font& font) {
    return measured(text, width, font).height + kTextMargin;
}

double SVToolManager::textWidth(const std::string& text, double height, const ui::Font& font) {
    // Lines end only at line breaks here, so every line is laid out whatever the height, and the widest
    // one decides.
    return measured(text, 0, font).width + kTextMargin;
}
