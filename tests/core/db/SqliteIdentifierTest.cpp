/*
 * Checks which names may stand in SQL as identifiers, how they are quoted, and that a refusal is
 * both returned as text and logged.
 */
#include "core/db/SqliteIdentifier.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

TEST(SqliteIdentifier, AcceptsOnlyPlainIdentifiers) {
    const std::vector<std::pair<std::string, bool>> cases = {
        {"DBCommonCmdList", true}, {"_x1", true},  {"idStr", true},     {"", false},
        {"1abc", false},           {"a b", false}, {"a\"b", false},     {"a;--", false},
        {"名字", false},           {"a-b", false}, {"x' OR '1", false},
    };
    for (const auto& [name, plain] : cases)
        EXPECT_EQ(SqliteIdentifier::isPlain(name), plain) << name;
}

TEST(SqliteIdentifier, QuotesWithInnerQuotesDoubled) {
    EXPECT_EQ(SqliteIdentifier::quoted("idStr"), "\"idStr\"");
    // Doubling is SQL's way of keeping a quote inside a quoted name, so a"b stays one identifier.
    EXPECT_EQ(SqliteIdentifier::quoted("a\"b"), "\"a\"\"b\"");
}

TEST(SqliteIdentifier, ARefusalIsLoggedAndDescribed) {
    platform::LogCapture log;
    // A plain name yields no refusal and, as the final count of one line shows, logs nothing.
    EXPECT_FALSE(SqliteIdentifier::refusal("table", "DBCommonCmdList"));
    EXPECT_EQ(SqliteIdentifier::refusal("column", "a b"),
              "refused column name 'a b': not a plain identifier");
    EXPECT_TRUE(log.contains("table store: refused column name 'a b'"));
    EXPECT_EQ(log.lines.size(), 1u);
}
