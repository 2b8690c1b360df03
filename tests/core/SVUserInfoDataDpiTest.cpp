/*
 * Checks how the settings store arrives at the list of DPI step texts, and which speech chip
 * values outlive a relaunch. The chip plan and the server's list are set first, then
 * setMouseDpiArrayWithType picks a list by sensor type and getMouseDpiArray reads it back. A
 * sensor type without a list leaves the earlier one in place. Tests build a TestContext before
 * they fetch the shared instance, so no case sees the settings of another.
 */
#include "core/SVUserInfoData.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

using nlohmann::ordered_json;
using Steps = std::vector<std::string>;

namespace {

// What getMouseDpiArray answers while no list has been chosen.
const Steps kDefault = {"800dpi", "1000dpi", "1200dpi", "1600dpi"};
// A marker that no table contains. A case that expects it says that the sensor type left the
// stored list untouched.
const Steps kPrevious = {"previous"};

// Builds the expected texts from bare numbers: dpi({800, 1200}) gives "800dpi", "1200dpi".
Steps dpi(std::initializer_list<int> numbers) {
    Steps steps;
    for (int n : numbers)
        steps.push_back(std::to_string(n) + "dpi");
    return steps;
}

} // namespace

TEST(SVUserInfoDataDpi, DefaultStepsUntilAListIsChosen) {
    platform::TestContext context;
    auto& store = SVUserInfoData::sharedInstance();
    EXPECT_EQ(store.getMouseDpiArray(), kDefault);
    EXPECT_FALSE(store.dpiArray());
    store.setMouseDpiArrayWithType(12); // not in the tables
    EXPECT_EQ(store.getMouseDpiArray(), kDefault);
    // The default steps are only an answer of the getter; reading them does not store them as the
    // chosen list.
    EXPECT_FALSE(store.dpiArray());
    // With no list chosen, both conversions hand the number back unchanged.
    EXPECT_EQ(store.getIndexWithDpiNum(3), 3);
    EXPECT_EQ(store.getDpiNumWithIndex(5), 5);
}

TEST(SVUserInfoDataDpi, StepListByChipPlanSensorTypeAndServerList) {
    struct Case {
        std::int64_t chipPlan;
        std::uint64_t sensorType;
        // nullopt stands for no server list at all, which differs from an empty array or a value
        // of another JSON kind; the cases cover all three.
        std::optional<ordered_json> server;
        Steps expected;
    };
    const auto serverThree = ordered_json::array({"400dpi", "800dpi", "3200dpi"});
    const Steps serverSteps = {"400dpi", "800dpi", "3200dpi"};
    // The same sensor type can give different steps by family: type 2 starts at 800 in families 4
    // and 6 but at 600 in family 2, and type 1 has four steps in family 4 but five in family 2.
    const Case cases[] = {
        // Chip family 6 takes a non-empty server list whatever the sensor type, 0 included.
        {6, 0, serverThree, serverSteps},
        {6, 1, serverThree, serverSteps},
        {6, 22, serverThree, serverSteps},
        {6, 99, serverThree, serverSteps},
        // ... and the table when the server list is empty, missing or not a list.
        {6, 22, ordered_json::array(), dpi({800, 1200, 1600, 2000, 2400})},
        {6, 22, std::nullopt, dpi({800, 1200, 1600, 2000, 2400})},
        {6, 22, ordered_json{{"a", 1}}, dpi({800, 1200, 1600, 2000, 2400})},
        {6, 1, std::nullopt, dpi({1000, 1200, 1600, 2400})},
        {6, 2, std::nullopt, dpi({800, 1000, 1300, 1600})},
        {6, 6, std::nullopt, dpi({800, 1000, 1300, 1600})},
        {6, 8, std::nullopt, dpi({1000, 2400, 4000})},
        {6, 15, std::nullopt, dpi({1000, 1200, 1600, 2400, 4000})},
        {6, 24, std::nullopt, dpi({1000, 1200, 1600, 2400, 4000})},
        {6, 20, std::nullopt, dpi({1000, 1200, 1600, 2400, 4000, 4800})},
        {6, 21, std::nullopt, dpi({1000, 1200, 1600, 2400, 4000, 4800, 6000})},
        {6, 25, std::nullopt, dpi({1200, 1600, 1800, 2000, 2400, 4000})},
        {6, 26, std::nullopt, dpi({800, 1600, 2400, 4800, 6400, 10000})},
        {6, 27, std::nullopt, dpi({800, 1600, 2400, 3200, 4000, 8000})},
        {6, 28, std::nullopt, dpi({800, 1600, 2400, 3200})},
        {6, 29, std::nullopt, dpi({800, 1200, 1600})},
        {6, 0, std::nullopt, kPrevious},
        {6, 3, std::nullopt, kPrevious},
        {6, 7, std::nullopt, kPrevious},
        {6, 9, std::nullopt, kPrevious},
        {6, 14, std::nullopt, kPrevious},
        {6, 23, std::nullopt, kPrevious},
        {6, 30, std::nullopt, kPrevious},
        // Chip family 4 knows only the first sensor rows; the server list does not count there.
        {4, 1, serverThree, dpi({1000, 1200, 1600, 2400})},
        {4, 2, std::nullopt, dpi({800, 1000, 1300, 1600})},
        {4, 5, std::nullopt, dpi({800, 1000, 1300, 1600})},
        {4, 3, std::nullopt, kPrevious},
        {4, 7, std::nullopt, kPrevious},
        // Every other family.
        {0, 2, std::nullopt, dpi({600, 800, 1000, 1300, 1600})},
        {1, 2, std::nullopt, dpi({600, 800, 1000, 1300, 1600})},
        {2, 2, serverThree, dpi({600, 800, 1000, 1300, 1600})},
        {7, 2, std::nullopt, dpi({600, 800, 1000, 1300, 1600})},
        {2, 1, std::nullopt, dpi({1200, 1600, 1800, 2000, 2400})},
        {2, 3, std::nullopt, dpi({800, 1200, 1600})},
        {3, 4, std::nullopt, dpi({600, 800, 1000, 1300, 1600})},
        {5, 5, std::nullopt, dpi({800, 1000, 1300, 1600})},
        {2, 6, std::nullopt, dpi({800, 1000, 1200, 1600})},
        {2, 7, std::nullopt, dpi({1200, 2400, 3200})},
        {2, 8, std::nullopt, dpi({1000, 1200, 1600, 2400, 4000})},
        {2, 9, std::nullopt, dpi({1000, 1200, 1600, 2400, 4000})},
        {2, 0, std::nullopt, kPrevious},
        {2, 10, std::nullopt, kPrevious},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("chip plan " + std::to_string(c.chipPlan) + ", sensor " + std::to_string(c.sensorType) +
                     ", server " + (c.server ? c.server->dump() : "nil"));
        platform::TestContext context;
        auto& store = SVUserInfoData::sharedInstance();
        // Seeded before the choice so that "nothing matched" can be told from "a table was taken".
        // Without it an unmatched type would show the default steps.
        store.setDpiArray(kPrevious);
        store.setChipPlan(c.chipPlan);
        store.setServiceDpiArr(c.server);
        // Comes after the chip plan and the server list, because the choice depends on both.
        store.setMouseDpiArrayWithType(c.sensorType);
        EXPECT_EQ(store.getMouseDpiArray(), c.expected);
    }
}

// The device's DPI command carries a position in the list, so every server entry keeps its place.
TEST(SVUserInfoDataDpi, EveryServerEntryKeepsItsPlaceAsAStepText) {
    // Texts are taken as they are, so "1200" gains no suffix, while numbers get "dpi" and true
    // becomes "1". Null, objects and arrays become empty texts instead of being dropped: without
    // the leading "" the step "1000dpi" would move from position 1 to 0.
    const std::pair<ordered_json, Steps> cases[] = {
        {ordered_json::array({"800dpi", 1600, 2400.5, true}), {"800dpi", "1600dpi", "2400.5dpi", "1"}},
        {ordered_json::array({nullptr, "1000dpi", ordered_json::object(), ordered_json::array()}),
         {"", "1000dpi", "", ""}},
        {ordered_json::array({"1200", 0}), {"1200", "0dpi"}},
    };
    for (const auto& [server, expected] : cases) {
        SCOPED_TRACE(server.dump());
        platform::TestContext context;
        auto& store = SVUserInfoData::sharedInstance();
        // Family 6 is the one that takes the server's list. Type 22 also has a table of its own,
        // so the expected texts show that the list wins over it.
        store.setChipPlan(6);
        store.setServiceDpiArr(server);
        store.setMouseDpiArrayWithType(22);
        EXPECT_EQ(store.getMouseDpiArray(), expected);
    }
}

TEST(SVUserInfoDataDpi, SpeechChipState) {
    platform::TestContext context;
    auto& store = SVUserInfoData::sharedInstance();
    store.setIFlytekChip_token(std::string("t1"));
    // Neither nil nor an empty text replaces a token already held, in memory or in the stored
    // defaults.
    for (const OptionalText& ignored : {OptionalText(), OptionalText("")}) {
        store.setIFlytekChip_token(ignored);
        EXPECT_EQ(store.IFlytekChip_token(), "t1");
        EXPECT_EQ(context.defaults.stringForKey("IFlytekChip_tokenKey"), "t1");
    }
    // The token survives a relaunch; the authorisation chunks are collected afresh in each run.
    store.IFlytekChip_AuthData().push_back(7);
    context.relaunch();
    EXPECT_EQ(SVUserInfoData::sharedInstance().IFlytekChip_token(), "t1");
    EXPECT_TRUE(SVUserInfoData::sharedInstance().IFlytekChip_AuthData().empty());
}
