#include "General/QZKit/QZDateFormatter.h"

#include "platform/foundation/Log.h"
#include "support/ScopedTimeZone.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// 2023-11-14 22:13:20.123 UTC, a Tuesday.
constexpr double moment = 1'700'000'000.123;

TEST(QZDateFormatter, PatternsInLocalTime) {
    platform::ScopedTimeZone zone("CST-8");
    const struct {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"yyyy-MM-dd HH:mm:ss", "2023-11-15 06:13:20"},
        {"yyyy-MM-dd", "2023-11-15"},
        {"yyyy-MM-dd-HH-mm_ss", "2023-11-15-06-13_20"},
        {"yyyy-MM-dd-HH-mm-ss", "2023-11-15-06-13-20"},
        {"yyyy-MM-dd HH:mm:ss.SSS", "2023-11-15 06:13:20.123"},
        {"yyyy", "2023"},
        {"yyyy年MM月dd日", "2023年11月15日"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QZDateFormatter::format(c.pattern, moment), c.expected) << c.pattern;
}

TEST(QZDateFormatter, EnglishNamesInGMTWhateverTheLocalZone) {
    platform::ScopedTimeZone zone("CST-8");
    EXPECT_EQ(QZDateFormatter::format("EEE, dd MMM yyyy HH:mm:ss", moment, QZDateFormatter::Zone::GMT),
              "Tue, 14 Nov 2023 22:13:20");
    EXPECT_EQ(QZDateFormatter::format("EEE MMM", 0, QZDateFormatter::Zone::GMT), "Thu Jan");
}

TEST(QZDateFormatter, TheEpochIsStillDecemberWestOfGreenwich) {
    {
        platform::ScopedTimeZone zone("EST5");
        EXPECT_EQ(QZDateFormatter::format("yyyy-MM-dd HH:mm", 0), "1969-12-31 19:00");
    }
    platform::ScopedTimeZone zone("UTC0");
    EXPECT_EQ(QZDateFormatter::format("yyyy-MM-dd HH:mm", 0), "1970-01-01 00:00");
}

TEST(QZDateFormatter, EarlyMomentsCutTheFractionDownAndCountYearsOfTheEra) {
    using Zone = QZDateFormatter::Zone;
    EXPECT_EQ(QZDateFormatter::format("HH:mm:ss.SSS", -0.25, Zone::GMT), "23:59:59.750");
    EXPECT_EQ(QZDateFormatter::format("yyyy-MM-dd", -62'135'596'800.0, Zone::GMT), "0001-01-01");
    // The day before is in 1 BC, which the calendar also writes as year 1.
    EXPECT_EQ(QZDateFormatter::format("yyyy-MM-dd", -62'135'596'801.0, Zone::GMT), "0001-12-31");
}

TEST(QZDateFormatter, UnknownFieldsAndImpossibleMomentsAreLogged) {
    std::vector<std::string> lines;
    const auto previous = platform::Log::setSink([&](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(QZDateFormatter::format("yyyy QQ", 0, QZDateFormatter::Zone::GMT), "1970 QQ");
    EXPECT_EQ(QZDateFormatter::format("yyyy", 1e300), "");
    EXPECT_EQ(QZDateFormatter::format("yyyy", std::nan("")), "");
    EXPECT_EQ(QZDateFormatter::format("yyyy", 9.0e18), ""); // a year past what the calendar holds
    platform::Log::setSink(previous);
    EXPECT_EQ(lines.size(), 4u);
}

} // namespace
