/*
 * Checks NSUserDefaultsQZ against the defaults store of a fresh TestContext. A typed read returns
 * the stored value if it has the expected class. Otherwise it returns the fallback and also stores
 * it under the key.
 */
#include "General/QZKit/NSUserDefaults+QZ.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

using nlohmann::json;
using Class = NSUserDefaultsQZ::ValueClass;

TEST(NSUserDefaultsQZ, ReadAndWrite) {
    platform::TestContext context;
    EXPECT_EQ(NSUserDefaultsQZ::qz_read("k"), std::nullopt);
    NSUserDefaultsQZ::qz_write("v", "k");
    EXPECT_EQ(NSUserDefaultsQZ::qz_read("k"), json("v"));
    EXPECT_EQ(context.defaults.flushCount(), 1);
}

TEST(NSUserDefaultsQZ, ReadWithTheExpectedClass) {
    struct Case {
        std::optional<json> stored;
        Class expected;
        bool keepsStored;
    };
    // Nothing is converted: the text "5" is not a number. A boolean does pass as one.
    const Case cases[] = {
        {json("text"), Class::Text, true},    {json(5), Class::Text, false},
        {json(5), Class::Number, true},       {json(true), Class::Number, true},
        {json("5"), Class::Number, false},    {json::array({1}), Class::List, true},
        {json::object(), Class::List, false}, {json{{"a", 1}}, Class::Dictionary, true},
        {std::nullopt, Class::Text, false},
    };
    const json fallback = "default";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored ? c.stored->dump() : "nothing");
        // The seeded value does not count as a write, so a kept value expects 0 writes and a
        // replaced or missing one exactly 1.
        platform::TestContext context(c.stored ? json{{"k", *c.stored}} : json::object());
        const json read = NSUserDefaultsQZ::qz_read("k", fallback, c.expected);
        EXPECT_EQ(read, c.keepsStored ? *c.stored : fallback);
        EXPECT_EQ(context.defaults.objectForKey("k"), c.keepsStored ? *c.stored : fallback);
        EXPECT_EQ(context.defaults.writeCount("k"), c.keepsStored ? 0 : 1);
    }
}
