/*
 * Checks the helpers that turn a record type into column names and a record into texts, and the
 * bounded random number.
 */
#include "core/db/KVBSqliteTool.h"

#include "TableStoreFixture.h"

#include <climits>

TEST(KVBSqliteTool, NamesTheFieldsInDeclarationOrder) {
    EXPECT_EQ(KVBSqliteTool::allPropertyNamesFieldNameModel<StoredCommand>(),
              (std::vector<std::string>{"idStr", "title", "count", "enabled", "ratio", "note"}));
}

TEST(KVBSqliteTool, GivesThePresentValuesAsTexts) {
    StoredCommand c = command("7", "it's", -3);
    c.enabled = true;
    c.ratio = 0.25;
    // The unset note is left out entirely instead of appearing as an empty text.
    EXPECT_EQ(KVBSqliteTool::propertiesApsFieldNameModel(c),
              (KVBSqliteFields{
                  {"idStr", "7"}, {"title", "it's"}, {"count", "-3"}, {"enabled", "1"}, {"ratio", "0.25"}}));
}

TEST(KVBSqliteTool, RandomNumbersStayWithinTheirBounds) {
    struct Case {
        std::int32_t from, to, low, high;
    };
    const std::vector<Case> cases = {
        {1, 1, 1, 1},
        {-5, 5, -5, 5},
        {0, 1, 0, 1},
        {9, 3, 3, 9}, // bounds given the wrong way round
        {INT32_MIN, INT32_MAX, INT32_MIN, INT32_MAX},
        {INT32_MAX - 1, INT32_MAX, INT32_MAX - 1, INT32_MAX},
    };
    for (const auto& c : cases) {
        // Repeated draws check the inclusive bounds only, not how evenly the numbers fall.
        for (int i = 0; i < 200; ++i) {
            const std::int32_t n = KVBSqliteTool::getRandomNumber(c.from, c.to);
            EXPECT_GE(n, c.low);
            EXPECT_LE(n, c.high);
        }
    }
}
