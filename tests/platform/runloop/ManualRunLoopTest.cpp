/*
 * Checks the order and timing of ManualRunLoop, the cancelling done by Timer and the ordering of
 * SerialQueue. The loop's clock moves only through advance, which runs the timers that fall due,
 * while pumpUntil waits in real time for work posted from other threads.
 */
#include "platform/runloop/ManualRunLoop.h"

#include "platform/runloop/SerialQueue.h"
#include "platform/runloop/Timer.h"

#include <atomic>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using platform::ManualRunLoop;

TEST(ManualRunLoop, TimersDueAtTheSameInstantFireFirstInFirstOut) {
    ManualRunLoop loop;
    std::string order;
    loop.after(1.0, [&] { order += "a"; });
    loop.after(0.5, [&] { order += "0"; });
    loop.after(1.0, [&] { order += "b"; });
    loop.after(1.0, [&] { order += "c"; });
    loop.advance(0.99);
    EXPECT_EQ(order, "0");
    // 0.99 and 0.01 add up to the 1.0 at which the three remaining timers are due; they run in the
    // order they were added.
    loop.advance(0.01);
    EXPECT_EQ(order, "0abc");
}

TEST(ManualRunLoop, RepeatingTimerKeepsItsScheduleUntilCancelled) {
    ManualRunLoop loop;
    std::vector<double> fired;
    const double start = loop.now();
    platform::TimerId id = loop.every(0.05, [&] { fired.push_back(loop.now() - start); });
    loop.advance(0.16);
    // One advance of 0.16 covers the firings at 0.05, 0.10 and 0.15. Inside a callback now() is
    // the timer's due time, not the end of the advance.
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_NEAR(fired[2], 0.15, 1e-9);
    loop.cancel(id);
    loop.advance(1.0);
    EXPECT_EQ(fired.size(), 3u);
}

TEST(ManualRunLoop, TimerCancellingItselfOrAnotherInsideItsCallback) {
    ManualRunLoop loop;
    int self = 0, other = 0;
    platform::TimerId second = 0;
    platform::TimerId first = 0;
    // Both timers are due at 1.0 and this one was added first, so it can still cancel the other
    // within that instant.
    first = loop.every(1.0, [&] {
        ++self;
        loop.cancel(first);
        loop.cancel(second);
    });
    second = loop.after(1.0, [&] { ++other; });
    loop.advance(5.0);
    EXPECT_EQ(self, 1);
    EXPECT_EQ(other, 0);
}

TEST(ManualRunLoop, WorkPostedByATimerRunsWithinTheSameAdvance) {
    ManualRunLoop loop;
    std::string order;
    loop.after(1.0, [&] {
        order += "t";
        loop.post([&] { order += "p"; });
        // A delay of 0 is due at the current instant, so it still runs in this advance, after the
        // posted work.
        loop.after(0, [&] { order += "z"; });
    });
    loop.advance(1.0);
    EXPECT_EQ(order, "tpz");
}

TEST(ManualRunLoop, PumpUntilWaitsForWorkerPostsWithoutMovingTime) {
    ManualRunLoop loop;
    platform::SerialQueue worker("test.worker");
    std::atomic<bool> done{false};
    bool ranOnMain = false;
    const double before = loop.now();
    worker.async([&] {
        loop.post([&] {
            ranOnMain = loop.isMainThread();
            done = true;
        });
    });
    EXPECT_TRUE(loop.pumpUntil([&] { return done.load(); }, 5.0));
    EXPECT_TRUE(ranOnMain);
    EXPECT_EQ(loop.now(), before);
}

TEST(Timer, DestroyingTheOwnerCancelsThePendingCallback) {
    ManualRunLoop loop;
    int fired = 0;
    {
        platform::Timer timer;
        timer.once(loop, 1.0, [&] { ++fired; });
    }
    platform::Timer kept;
    kept.once(loop, 1.0, [&] { ++fired; });
    kept.once(loop, 2.0, [&] { fired += 10; }); // replaces the first schedule
    loop.advance(3.0);
    // Only the replacement counts: the destroyed timer and the replaced schedule would each have
    // added 1.
    EXPECT_EQ(fired, 10);
    EXPECT_FALSE(kept.isValid());
}

TEST(SerialQueue, RunsItemsInSubmissionOrderOffTheCallingThread) {
    platform::SerialQueue queue("test.serial");
    std::vector<int> seen;
    std::atomic<bool> onWorker{true};
    for (int i = 0; i < 50; ++i)
        queue.async([&, i] {
            seen.push_back(i);
            if (!queue.isCurrent()) onWorker = false;
        });
    // Waits for the queued items to finish, so the plain vector can be read here without a lock.
    queue.drain();
    ASSERT_EQ(seen.size(), 50u);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(seen[i], i);
    EXPECT_TRUE(onWorker);
    EXPECT_FALSE(queue.isCurrent());
}
