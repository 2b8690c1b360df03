// Every UI language's table holds exactly the keys of the English table, and each of its texts carries the
// same format placeholders and line breaks as the English text, so a lookup in any language finds its text
// and formats it with the same arguments.
#include "core/SVLanguageManager.h"
#include "support/ShippedStrings.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The placeholders of a text in the order they appear: printf conversions (with their flags, width,
// precision and length, but without a position), "%%" and line breaks. When the text numbers its
// arguments ("%1$@") the order is free, so the list comes back sorted.
std::vector<std::string> placeholders(const std::string& text) {
    std::vector<std::string> found;
    bool positional = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n') found.push_back("\\n");
        if (text[at] != '%') continue;
        std::size_t start = at + 1;
        const auto digitsEnd = text.find_first_not_of("0123456789", start);
        if (digitsEnd != std::string::npos && digitsEnd > start && text[digitsEnd] == '$') {
            positional = true;
            start = digitsEnd + 1;
        }
        const auto conversion = text.find_first_not_of("-+ #0123456789.hlqztjL", start);
        if (conversion == std::string::npos) break;
        found.push_back(text.substr(start, conversion + 1 - start));
        at = conversion;
    }
    if (positional) std::sort(found.begin(), found.end());
    return found;
}

} // namespace

TEST(StringTablesCompleteness, PlaceholdersAreReadWithTheirKindAndOrder) {
    using List = std::vector<std::string>;
    EXPECT_EQ(placeholders("%@ has %ld of %d, %.2f%%\nend"), (List{"@", "ld", "d", ".2f", "%", "\\n"}));
    EXPECT_EQ(placeholders("%2$d then %1$@"), (List{"@", "d"}));
    EXPECT_EQ(placeholders("100 percent"), List{});
}

TEST(StringTablesCompleteness, EveryTableHasTheEnglishKeysAndPlaceholders) {
    const auto englishTable = shippedTable("en");
    ASSERT_TRUE(englishTable);
    const auto& english = *englishTable;
    ASSERT_GT(english.size(), 100u);
    for (const auto& language : SVLanguageManager::uiLanguages()) {
        SCOPED_TRACE(language.folder);
        const auto loaded = shippedTable(language.folder);
        ASSERT_TRUE(loaded);
        const auto& table = *loaded;
        for (const auto& [key, text] : english) {
            const auto entry = table.find(key);
            if (entry == table.end()) {
                ADD_FAILURE() << "missing key " << key;
                continue;
            }
            EXPECT_EQ(placeholders(entry->second), placeholders(text)) << key << " = " << entry->second;
        }
        for (const auto& [key, text] : table)
            EXPECT_TRUE(english.count(key)) << "extra key " << key;
    }
}
