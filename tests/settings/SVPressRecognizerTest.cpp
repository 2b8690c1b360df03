#include "KeyActionTestBed.h"

#include <gtest/gtest.h>

namespace {

using keyactiontest::ListeningRunner;
using keyactiontest::Reported;
using keyactiontest::TestBed;

// A script of the other mouse buttons: 'd' down, 'u' up, a number waits that many seconds.
struct RecogniserCase {
    const char* name;
    std::vector<std::string> script;
    std::vector<Reported> reported;
};

const RecogniserCase kCases[] = {
    {"Held350msWaitsForASecondClick", {"d", "0.350", "u", "0.349"}, {}},
    {"Held350msIsASingleWhenNoSecondClickCame", {"d", "0.350", "u", "1"}, {{1, 2, 700}}},
    {"Held351msIsASingleAtOnce", {"d", "0.351", "u", "1"}, {{1, 2, 351}}},
    {"Held999msIsASingleAtOnce", {"d", "0.999", "u", "1"}, {{1, 2, 999}}},
    {"Held1sIsALongPressAndItsRelease", {"d", "1.000", "u", "1"}, {{3, 2, 1000}, {4, 2, 1000}}},
    {"ALongHoldReportsItsLongPressOnceWhileHeld", {"d", "2.5", "u", "1"}, {{3, 2, 1000}, {4, 2, 2500}}},
    {"TwoClicksWithinTheWaitAreOneDouble", {"d", "0.05", "u", "0.1", "d", "0.05", "u", "1"}, {{2, 2, 200}}},
    {"AThirdDownStartsANewSequence",
     {"d", "0.05", "u", "0.1", "d", "0.05", "u", "0.1", "d", "0.05", "u", "1"},
     {{2, 2, 200}, {1, 2, 700}}},
    // The first click's wait would end while the third click waits: it must not report that one.
    {"FourQuickClicksAreTwoDoubles",
     {"d", "0.05", "u", "0.05", "d", "0.05", "u", "0.23", "d", "0.01", "u", "0.06", "d", "0.05", "u", "1"},
     {{2, 2, 150}, {2, 2, 500}}},
    {"AClickThenALongHoldIsOnlyTheLongPress",
     {"d", "0.05", "u", "0.1", "d", "1.2", "u", "1"},
     {{3, 2, 1150}, {4, 2, 1350}}},
    // A button-up that never came: the next down ends that hold as one of no time.
    {"ALostReleaseEndsTheHoldAtTheNextDown", {"d", "0.05", "d", "0.05", "u", "1"}, {{2, 2, 50}}},
    {"AnUpWithoutADownIsIgnored", {"u", "1"}, {}},
};

class EachButtonScript : public testing::TestWithParam<RecogniserCase> {};

TEST_P(EachButtonScript, ReportsThePressesOfTheCentreKey) {
    TestBed bed;
    auto& runner =
        bed.context.setShared<SVKeyPressManager>(std::make_unique<ListeningRunner>(bed.context.loop));
    runner.startCenterMouseMonitor();
    for (const auto& step : GetParam().script) {
        if (step == "d" || step == "u")
            bed.button(step == "d");
        else
            bed.context.loop.advance(std::stod(step));
    }
    EXPECT_EQ(runner.reported, GetParam().reported);
}

INSTANTIATE_TEST_SUITE_P(Recogniser, EachButtonScript, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CentreKeyMonitors, StartingAgainReplacesTheMonitors) {
    TestBed bed;
    bed.runner().startCenterMouseMonitor();
    bed.runner().startCenterMouseMonitor();
    EXPECT_EQ(bed.monitors.globalCount(), 2u);
    EXPECT_EQ(bed.monitors.localCount(), 2u);
}

} // namespace
