/*
 * Exercises the run loop on Qt's real event loop: posts from a worker thread, timers and watched
 * descriptors. Callbacks run while pumpUntil turns the loop, so each test registers its work
 * first, then pumps until the recorded results are there.
 */
#include "QtFixture.h"

#include <thread>
#include <unistd.h>
#include <vector>

namespace ui::qt::testing {
namespace {

TEST_F(QtTest, PostsFromAnotherThreadRunOnTheMainThreadInOrder) {
    std::vector<int> ran;
    bool onMain = true;
    bool workerOnMain = true;
    std::thread worker([&] {
        workerOnMain = loop->isMainThread();
        for (int i = 0; i < 3; ++i)
            loop->post([&, i] {
                onMain = onMain && loop->isMainThread();
                ran.push_back(i);
            });
    });
    // Joining before pumping makes workerOnMain readable here and leaves all three posts queued,
    // so their order is what the loop kept.
    worker.join();
    ASSERT_TRUE(pumpUntil([&] { return ran.size() == 3; }));
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2}));
    EXPECT_TRUE(onMain);
    EXPECT_FALSE(workerOnMain);
}

TEST_F(QtTest, TimersFireInDueOrderAndCancelledOnesNever) {
    std::vector<std::string> fired;
    loop->after(0.03, [&] { fired.push_back("late"); });
    loop->after(0.0, [&] { fired.push_back("now"); });
    const platform::TimerId dropped = loop->after(0.01, [&] { fired.push_back("cancelled"); });
    loop->cancel(dropped);
    int ticks = 0;
    // Declared ahead of the call because the callback cancels through this id, which is assigned
    // before the loop next runs.
    platform::TimerId repeating = 0;
    repeating = loop->every(0.005, [&] {
        if (++ticks == 3) loop->cancel(repeating);
    });
    const double start = loop->now();
    // The third tick is due at about 15 ms and "late" at 30 ms, which leaves a repeating timer
    // that survived its own cancel time to tick again.
    ASSERT_TRUE(pumpUntil([&] { return fired.size() == 2 && ticks >= 3; }));
    EXPECT_EQ(fired, (std::vector<std::string>{"now", "late"}));
    EXPECT_EQ(ticks, 3);
    EXPECT_GE(loop->now() - start, 0.025);
    EXPECT_GT(loop->wallNow(), 1.6e9);
}

TEST_F(QtTest, WatchedDescriptorsReportReadableUntilUnwatched) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    int reads = 0;
    platform::WatchId watch = loop->watch(fds[0], [&] {
        char c;
        if (::read(fds[0], &c, 1) == 1) ++reads;
    });
    ASSERT_EQ(::write(fds[1], "x", 1), 1);
    ASSERT_TRUE(pumpUntil([&] { return reads == 1; }));
    // The second byte stays unread in the pipe, so a watch still in place would fire during the 50
    // ms that follow.
    loop->unwatch(watch);
    ASSERT_EQ(::write(fds[1], "y", 1), 1);
    bool later = false;
    loop->after(0.05, [&] { later = true; });
    ASSERT_TRUE(pumpUntil([&] { return later; }));
    EXPECT_EQ(reads, 1);
    ::close(fds[0]);
    ::close(fds[1]);
}

} // namespace
} // namespace ui::qt::testing
