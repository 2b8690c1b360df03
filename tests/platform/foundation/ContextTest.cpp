/*
 * Checks how a context owns the instances made through it, then how numbers and booleans are read
 * from loose text. The context tests count live Counter objects to see when an instance is made,
 * replaced or destroyed, and compare lookups through the context with lookups through
 * Context::current(). The number tests are tables of texts with the values expected of them.
 */
#include "platform/foundation/TextNumber.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

namespace {

struct Counter {
    // Shared by all the tests here, so a test that left an instance behind would upset the counts
    // of a later one.
    static inline int alive = 0;
    Counter() { ++alive; }
    // Virtual because a CounterDouble is handed over as a Counter; deleting it through the base
    // must still run the full destruction and lower the count.
    virtual ~Counter() { --alive; }
    virtual int value() { return 1; }
};
struct CounterDouble : Counter {
    int value() override { return 2; }
};
struct Other {
    int id = 7;
};

} // namespace

TEST(Context, SharedInstancesAreCreatedOnceAndDroppedWithTheTest) {
    {
        platform::TestContext context;
        auto& a = context.shared<Counter>();
        EXPECT_EQ(&a, &platform::Context::current().shared<Counter>());
        EXPECT_EQ(Counter::alive, 1);
        // Destroys the shared instances but keeps the context usable. The reference taken above
        // dangles from here on.
        context.relaunch();
        EXPECT_EQ(Counter::alive, 0);
        // Asking must not create the instance, unlike shared(), which makes it on first use.
        EXPECT_FALSE(context.hasShared<Counter>());
        context.setShared<Counter>(std::make_unique<CounterDouble>());
        EXPECT_EQ(context.shared<Counter>().value(), 2);
    }
    EXPECT_EQ(Counter::alive, 0);
    EXPECT_FALSE(platform::Context::hasCurrent());
}

TEST(Context, ADoublePutInPlaceOfAMadeInstanceReplacesItForEveryLaterLookup) {
    platform::TestContext outer;
    outer.shared<Other>().id = 1;
    {
        platform::TestContext context;
        EXPECT_EQ(context.shared<Counter>().value(), 1);
        EXPECT_EQ(context.shared<Other>().id, 7) << "each context holds its own instances";
        context.setShared<Counter>(std::make_unique<CounterDouble>());
        // The made instance and the double briefly bring the count to 2; destroying the replaced
        // one leaves 1. References to it from before the swap are no longer valid.
        EXPECT_EQ(Counter::alive, 1) << "the replaced instance went at once";
        EXPECT_EQ(platform::Context::current().shared<Counter>().value(), 2);
        EXPECT_TRUE(context.hasShared<Other>());
        context.dropShared();
        EXPECT_FALSE(context.hasShared<Counter>());
        EXPECT_EQ(Counter::alive, 0);
    }
    EXPECT_EQ(outer.shared<Other>().id, 1);
    // The lookups in the inner context made nothing in the outer one.
    EXPECT_FALSE(outer.hasShared<Counter>());
}

TEST(Context, ShipsTheDeploymentSettings) {
    platform::TestContext context;
    EXPECT_EQ(context.config().value("xunFeiAppId"), "a1c0d9b3");
    EXPECT_TRUE(context.config().value("SVServerBaseURL").ends_with("/api"));
    EXPECT_EQ(context.config().value("no such key"), "");
}

// Leading blanks are skipped and reading stops at the first character that does not fit, so "
// 37x" gives 37. Values beyond 64 bits clamp to the nearest limit. The boolean is not just a
// non-zero integer: "YES" and "true" read as 0 yet are true.
TEST(TextNumber, LenientReading) {
    struct Case {
        const char* text;
        std::int64_t integer;
        bool boolean;
    };
    const Case cases[] = {
        {"370", 370, true},
        {"  37x", 37, true},
        {"", 0, false},
        {"-12", -12, true},
        {"+5", 5, true},
        {"abc", 0, false},
        {"99999999999999999999", INT64_MAX, true},
        {"-99999999999999999999", INT64_MIN, true},
        {"YES", 0, true},
        {"no", 0, false},
        {"0", 0, false},
        {"007", 7, true},
        {"true", 0, true},
        {"\t\n 8", 8, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(platform::integerValue(c.text), c.integer);
        EXPECT_EQ(platform::boolValue(c.text), c.boolean);
    }
    EXPECT_DOUBLE_EQ(platform::doubleValue(" 2.5e1x"), 25.0);
}

// The value 18446744073709551616 is one past the maximum and clamps to it. 9223372036854775808 is
// one past the signed maximum, so an implementation that went through the signed reader would fail
// here.
TEST(TextNumber, UnsignedReadsTheWholeRangeAndNegativesAsZero) {
    const std::pair<const char*, std::uint64_t> cases[] = {
        {" 18446744073709551615", UINT64_MAX},
        {"18446744073709551616", UINT64_MAX},
        {"+12ab", 12},
        {"-3", 0},
        {"", 0},
        {"9223372036854775808", 9223372036854775808u},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(platform::unsignedIntegerValue(text), expected) << text;
}
