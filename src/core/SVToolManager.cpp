#include "core/SVToolManager.h"

#include "platform/foundation/Context.h"

#include <algorithm>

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
