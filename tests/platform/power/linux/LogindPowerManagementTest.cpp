/*
 * Checks against a mocked logind that sleepSystem sends one Suspend call and that a refusal is
 * logged once. The mock is started before the object under test, and the outcome appears only
 * while the loop is pumped.
 */
#include "platform/power/linux/LogindPowerManagement.h"

#include "support/LogCapture.h"
#include "support/MockBluez.h"
#include "support/MockLogind.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

namespace {

class LogindSleep : public testing::Test {
protected:
    void SetUp() override {
        if (!bluezmock::MockBluez::available()) GTEST_SKIP() << "python3-dbusmock is not installed";
        logind = std::make_unique<test::MockLogind>();
        ASSERT_EQ(logind->error(), "");
        power = std::make_unique<platform::LogindPowerManagement>(context.loop);
    }
    // Destroyed before the mock and the loop it was built on.
    void TearDown() override { power.reset(); }

    platform::TestContext context;
    platform::LogCapture log;
    std::unique_ptr<test::MockLogind> logind;
    std::unique_ptr<platform::LogindPowerManagement> power;
};

TEST_F(LogindSleep, AsksLogindToSuspendWithoutAskingTheUser) {
    power->sleepSystem();
    ASSERT_TRUE(context.loop.pumpUntil([&] { return !logind->calls("Suspend").empty(); }));
    const auto calls = logind->calls("Suspend");
    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].size(), 1u);
    // Suspend's one argument is its interactive flag; false means that no authorization prompt may
    // be shown.
    EXPECT_FALSE(calls[0][0].get<bool>());
    // The condition never holds, so this pumps for the full 0.2 seconds and gives a late log line
    // time to appear.
    context.loop.pumpUntil([] { return false; }, 0.2);
    EXPECT_TRUE(log.lines.empty());
}

TEST_F(LogindSleep, ARefusalIsOneLogLine) {
    logind->refuse("Suspend", "org.freedesktop.login1.NotInControl");
    power->sleepSystem();
    ASSERT_TRUE(context.loop.pumpUntil([&] { return !log.lines.empty(); }));
    // Leaves time for a second line, which the count below would catch.
    context.loop.pumpUntil([] { return false; }, 0.2);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].find("system sleep refused: org.freedesktop.login1.NotInControl"),
              std::string::npos)
        << log.lines[0];
}

} // namespace
