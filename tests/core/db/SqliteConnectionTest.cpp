#include "TableStoreFixture.h"

#include <thread>

// The connection is shared by every thread that uses the store; each failing statement must report its
// own error text, never one written meanwhile by another thread's statement.
TEST_F(TableStoreTest, StatementsFromSeveralThreadsKeepTheirOwnErrorText) {
    ASSERT_TRUE(store().createTableWithtableName<StoredCommand>(kTable));
    auto& s = store();
    constexpr int kThreads = 4;
    constexpr int kRounds = 200;
    constexpr int kRoundsPerInsert = 20;
    std::vector<int> mismatches(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            const std::string missing = "Missing" + std::to_string(t);
            for (int i = 0; i < kRounds; ++i) {
                s.delectAllDataBaseWithtableName(missing,
                                                 [&](bool ok, const std::optional<std::string>& error) {
                                                     if (ok || error != "no such table: " + missing)
                                                         ++mismatches[t];
                                                 });
                // Successful writes in between, a few only: each is a transaction of its own, synced to disk.
                if (i % kRoundsPerInsert == 0)
                    s.insertDataBaseWithtableName(kTable, command(std::to_string(t), "row", i), {});
            }
        });
    }
    for (auto& thread : threads)
        thread.join();
    EXPECT_EQ(mismatches, std::vector<int>(kThreads, 0));
    EXPECT_EQ(rows().size(), static_cast<std::size_t>(kThreads * kRounds / kRoundsPerInsert));
}

TEST_F(TableStoreTest, SingleOperationsWaitForARunningBatch) {
    ASSERT_TRUE(store().createTableWithtableName<StoredCommand>(kTable));
    std::vector<StoredCommand> many;
    for (int i = 0; i < 500; ++i)
        many.push_back(command(std::to_string(i), "batch", i));
    int calls = 0;
    store().insertsDataBaseWithtableName(
        kTable, many, [&](std::vector<StoredCommand>, const std::optional<std::string>&) { ++calls; });
    // Whether it runs before, during or after the batch, the single insert never interleaves with it.
    bool inserted = false;
    store().insertDataBaseWithtableName(kTable, command("single", "one"),
                                        [&](bool ok, const std::optional<std::string>&) { inserted = ok; });
    EXPECT_TRUE(inserted);
    waitForCompletions(calls, 1);
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 501u);
    const auto single = std::find(stored.begin(), stored.end(), command("single", "one"));
    ASSERT_NE(single, stored.end());
    const auto position = single - stored.begin();
    EXPECT_TRUE(position == 0 || position == 500) << position;
}
