#include "core/SVKeyLayoutItem.h"

#include "core/SVLanguageManager.h"

std::string SVKeyLayoutItem::name() const {
    if (names().is_object()) {
        auto it = names().find(SVLanguageManager::sharedInstance().readUILanguageCode());
        // A server's null or number under the code is no name; the stored one stands in.
        if (it != names().end() && it->is_string()) return it->get<std::string>();
    }
    return storedName_.value_or(std::string());
}

std::uint64_t SVKeyLayoutItem::numberOfCode(const OptionalText& code, CodeTable table) {
    if (!code) return 0;
    for (const auto& [text, number] : table)
        if (*code == text) return number;
    return 0;
}
