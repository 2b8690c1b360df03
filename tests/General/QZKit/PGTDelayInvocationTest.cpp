/*
 * Runs debounced and throttled calls on the context's simulated loop and checks which work and
 * completion run, and when. Calls with the same key form a burst that ends once no call has come
 * for the interval; the latest work then runs with the completion of the first call. Throttling
 * also runs the first work at once, and a later one only if there were more calls. Further tests
 * cover separate keys, calls made from inside the work, missing work and a relaunch.
 */
#include "General/QZKit/PGTDelayInvocation.h"

#include "support/LogCapture.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

struct Event {
    std::string what;
    double at;
    bool operator==(const Event&) const = default;
};

void PrintTo(const Event& event, std::ostream* os) {
    *os << event.what << "@" << event.at;
}

struct BurstCase {
    const char* name;
    bool throttled;
    // In seconds; the cases show that zero and negative values act as 1 second.
    float interval;
    std::vector<double> calls;
    // Each call gets a key of its own, as a call site whose work carries values from its call does.
    bool uniqueKeys;
    std::vector<Event> expected;
};

class DelayInvocationBurst : public testing::TestWithParam<BurstCase> {
protected:
    platform::TestContext context;
    // Initialised from `context`, which must therefore stay declared above it.
    double start = context.loop.now();
    std::vector<Event> events;

    void record(const std::string& what) {
        // Rounded to the millisecond: the interval is a float, so a 0.3 s interval is a hair longer.
        double at =
            static_cast<double>(static_cast<long long>((context.loop.now() - start) * 1000 + 0.5)) / 1000;
        events.push_back({what, at});
    }
};

TEST_P(DelayInvocationBurst, RunsTheWorkAndCompletionAtTheRightTimes) {
    const BurstCase& c = GetParam();
    for (std::size_t i = 0; i < c.calls.size(); ++i) {
        std::string n = std::to_string(i + 1);
        // Every call is scheduled before the clock moves, so the times all count from the same
        // start. `n` is copied because the loop variable is gone by the time the callback runs.
        context.loop.after(c.calls[i], [this, &c, n] {
            std::string key = c.uniqueKeys ? delayInvocationUniqueKey("burst") : "burst";
            auto invoke = c.throttled ? delayInvokeThrottled : delayInvokeDebounced;
            invoke(
                key, [this, n] { record("w" + n); }, [this, n] { record("c" + n); }, c.interval);
        });
    }
    // Ten seconds reach well past the last expected event at 2.5, so surplus runs would show up
    // too.
    context.loop.advance(10);
    EXPECT_EQ(events, c.expected);
}

// The number in "w3" or "c1" is that of the call which supplied it. In the first case the last
// call comes at 0.6, and 0.6 + 0.5 = 1.1 is when the third work and the first completion run.
INSTANTIATE_TEST_SUITE_P(
    Cases, DelayInvocationBurst,
    testing::Values(
        BurstCase{"DebouncedRunsLatestOnceAfterLastCall",
                  false,
                  0.5f,
                  {0, 0.3, 0.6},
                  false,
                  {{"w3", 1.1}, {"c1", 1.1}}},
        BurstCase{"ThrottledSingleCallRunsAtOnceOnly", true, 1.0f, {0}, false, {{"w1", 0}, {"c1", 1.0}}},
        BurstCase{"ThrottledPairRunsFirstAtOnceAndSecondLater",
                  true,
                  1.0f,
                  {0, 0.5},
                  false,
                  {{"w1", 0}, {"w2", 1.5}, {"c1", 1.5}}},
        BurstCase{"ThrottledBurstRunsOnlyTheLatestAtTheEnd",
                  true,
                  1.0f,
                  {0, 0.2, 0.4},
                  false,
                  {{"w1", 0}, {"w3", 1.4}, {"c1", 1.4}}},
        BurstCase{"DebouncedZeroIntervalIsOneSecond", false, 0.0f, {0}, false, {{"w1", 1.0}, {"c1", 1.0}}},
        BurstCase{"ThrottledNegativeIntervalIsOneSecond",
                  true,
                  -2.0f,
                  {0, 0.5},
                  false,
                  {{"w1", 0}, {"w2", 1.5}, {"c1", 1.5}}},
        BurstCase{"DebouncedCallAfterTheEndStartsANewBurst",
                  false,
                  0.5f,
                  {0, 2.0},
                  false,
                  {{"w1", 0.5}, {"c1", 0.5}, {"w2", 2.5}, {"c2", 2.5}}},
        BurstCase{"DebouncedOwnKeysRunEachCall",
                  false,
                  0.5f,
                  {0, 0.1},
                  true,
                  {{"w1", 0.5}, {"c1", 0.5}, {"w2", 0.6}, {"c2", 0.6}}},
        BurstCase{"ThrottledOwnKeysRunEachAtOnceAndNothingLater",
                  true,
                  1.0f,
                  {0, 0.1},
                  true,
                  {{"w1", 0}, {"w2", 0.1}, {"c1", 1.0}, {"c2", 1.1}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(DelayInvocation, KeysDoNotInterfere) {
    platform::TestContext context;
    std::string order;
    delayInvokeDebounced(
        "a", [&] { order += "a"; }, nullptr, 0.5f);
    delayInvokeDebounced(
        "b", [&] { order += "b"; }, nullptr, 0.2f);
    // At 0.3 only "b" with its 0.2 s is due; "a" follows at 0.5, although it was called first.
    context.loop.advance(0.3);
    EXPECT_EQ(order, "b");
    context.loop.advance(0.3);
    EXPECT_EQ(order, "ba");
}

TEST(DelayInvocation, WorkCallingAgainWithItsKeyStartsTheNextBurst) {
    platform::TestContext context;
    int runs = 0;
    int completions = 0;
    std::function<void()> work = [&] {
        // Only the first run calls again; without this condition each burst would start another.
        if (++runs == 1)
            delayInvokeDebounced(
                "again", work, [&] { ++completions; }, 0.5f);
    };
    delayInvokeDebounced(
        "again", work, [&] { ++completions; }, 0.5f);
    context.loop.advance(0.5);
    // The call made inside the work must open a new burst. If it joined the one just ending, its
    // own completion would be dropped and the count could not reach 2.
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(completions, 1);
    context.loop.advance(0.5);
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(completions, 2);
}

TEST(DelayInvocation, CallWithoutWorkIsLoggedAndDoesNotBlockTheKey) {
    platform::TestContext context;
    platform::LogCapture log;
    int runs = 0;
    // The completion also counts up `runs`, so the final 1 proves that a call without work does
    // not run its completion either.
    delayInvokeDebounced(
        "k", nullptr, [&] { ++runs; }, 0.5f);
    EXPECT_TRUE(log.contains("without work"));
    delayInvokeDebounced(
        "k", [&] { ++runs; }, nullptr, 0.5f);
    context.loop.advance(1);
    EXPECT_EQ(runs, 1);
}

TEST(DelayInvocation, PendingBurstEndsWithTheProcess) {
    // Declared outside the block because the callback refers to it, and checked only after the
    // context is gone, so a run during its destruction would count as well.
    int runs = 0;
    {
        platform::TestContext context;
        delayInvokeDebounced(
            "k", [&] { ++runs; }, nullptr, 0.5f);
        context.relaunch();
        context.loop.advance(1);
    }
    EXPECT_EQ(runs, 0);
}

} // namespace
