/*
 * Starts whole lists of records on the table store, waits for the completions on the main loop,
 * then compares the table and the reported leftovers with the expected ones. The fixture lays down
 * a table with two old rows before each test, and a BatchOutcome hands out a completion that
 * writes the result into itself. Batches report back only while the loop is being run, so a test
 * starts one, calls waitForCompletions and only then checks the final outcome and the rows. Faults
 * are planted as SQLite triggers through the fixture's second connection.
 */
#include "TableStoreFixture.h"
#include "support/LogCapture.h"

#include <thread>

namespace {

struct BatchOutcome {
    int calls = 0;
    std::vector<StoredCommand> failed;
    std::optional<std::string> error;
    std::thread::id thread;
    // The returned function keeps a pointer to this object, so the object must neither move nor go
    // out of scope before the batch has called back. The tests hold it in a local that outlives
    // the wait.
    KVBSqliteBatchCompletion<StoredCommand> completion() {
        return [this](std::vector<StoredCommand> list, const std::optional<std::string>& text) {
            ++calls;
            failed = std::move(list);
            error = text;
            thread = std::this_thread::get_id();
        };
    }
};

// The titles matter: a trigger that refuses 'two' compares the whole title, so it stops kNew[1]
// but would let "old two" through.
const std::vector<StoredCommand> kOld = {command("old1", "old one"), command("old2", "old two")};
const std::vector<StoredCommand> kNew = {command("a", "one", 1), command("b", "two", 2),
                                         command("c", "three", 3)};

} // namespace

class TableStoreBatchTest : public TableStoreTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(store().createTableWithtableName<StoredCommand>(kTable));
        for (const auto& c : kOld)
            store().insertDataBaseWithtableName(kTable, c, {});
    }
    // Makes SQLite refuse the insertion of any row titled "two", the way a fault in the middle of a batch
    // would: the statement fails, the transaction stays open.
    void failInsertsOfTwo() {
        rawExecute("CREATE TRIGGER refuseTwo BEFORE INSERT ON DBCommonCmdList WHEN NEW.title = 'two' "
                   "BEGIN SELECT RAISE(ABORT, 'two refused'); END");
    }
    // The first list is taken by value, so appending to it leaves kOld untouched for the following
    // comparisons.
    std::vector<StoredCommand> plus(std::vector<StoredCommand> a, const std::vector<StoredCommand>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    }
};

TEST_F(TableStoreBatchTest, ABatchOfThreeCallsBackOnceOnTheMainLoopAndKeepsTheOrder) {
    BatchOutcome outcome;
    store().insertsDataBaseWithtableName(kTable, kNew, outcome.completion());
    EXPECT_EQ(outcome.calls, 0); // completions wait for the main loop
    waitForCompletions(outcome.calls, 1);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.failed.empty());
    EXPECT_FALSE(outcome.error);
    // The wait pumps the loop on the test's own thread, so a completion delivered by the loop sees
    // this same thread id.
    EXPECT_EQ(outcome.thread, std::this_thread::get_id());
    EXPECT_EQ(rows(), plus(kOld, kNew));
}

TEST_F(TableStoreBatchTest, AnEmptyBatchCallsBackOnce) {
    struct Case {
        const char* name;
        std::function<void(KVBSqliteBatchCompletion<StoredCommand>)> run;
        std::vector<StoredCommand> left;
    };
    // The replacing case has to come last: an empty replacement still clears the table, while the
    // two cases before it expect the old rows. The record type is spelled out because it cannot be
    // deduced from empty braces.
    const std::vector<Case> cases = {
        {"insert", [&](auto c) { store().insertsDataBaseWithtableName<StoredCommand>(kTable, {}, c); }, kOld},
        {"update", [&](auto c) { store().updataTableWithtableName<StoredCommand>(kTable, "idStr", {}, c); },
         kOld},
        {"replace", [&](auto c) { store().replaceDataBaseWithtableName<StoredCommand>(kTable, {}, c); }, {}},
    };
    for (const auto& c : cases) {
        BatchOutcome outcome;
        c.run(outcome.completion());
        waitForCompletions(outcome.calls, 1);
        EXPECT_EQ(outcome.calls, 1) << c.name;
        EXPECT_TRUE(outcome.failed.empty()) << c.name;
        EXPECT_FALSE(outcome.error) << c.name;
        EXPECT_EQ(rows(), c.left) << c.name;
    }
}

// The inner batch is started from within the outer one's completion. If the store still held
// something there that a new batch waits for, inner.calls would never reach 1.
TEST_F(TableStoreBatchTest, ACompletionThatStartsANestedBatchDoesNotDeadlock) {
    BatchOutcome inner;
    int outerCalls = 0;
    store().insertsDataBaseWithtableName<StoredCommand>(
        kTable, {kNew[0]}, [&](std::vector<StoredCommand>, const std::optional<std::string>&) {
            ++outerCalls;
            store().insertsDataBaseWithtableName<StoredCommand>(kTable, {kNew[1], kNew[2]},
                                                                inner.completion());
        });
    // Waiting for the inner batch is enough, since it is started only by the outer completion.
    waitForCompletions(inner.calls, 1);
    EXPECT_EQ(outerCalls, 1);
    EXPECT_EQ(inner.calls, 1);
    EXPECT_EQ(rows(), plus(kOld, kNew));
}

TEST_F(TableStoreBatchTest, AReplacingBatchReplacesEveryRow) {
    BatchOutcome outcome;
    store().replaceDataBaseWithtableName(kTable, kNew, outcome.completion());
    waitForCompletions(outcome.calls, 1);
    EXPECT_TRUE(outcome.failed.empty());
    EXPECT_EQ(rows(), kNew);
}

// The second insert fails: a replacing batch is undone as a whole and leaves the old rows; an inserting
// batch ends there and keeps the rows before it. Either way the records not stored are reported.
TEST_F(TableStoreBatchTest, AFailureInTheMiddleOfABatch) {
    struct Case {
        const char* name;
        std::function<void(KVBSqliteBatchCompletion<StoredCommand>)> run;
        std::vector<StoredCommand> failed;
        std::vector<StoredCommand> left;
    };
    // The order counts, as both cases share one table: the undone replacement leaves old1 and
    // old2, which the insert then extends to old1, old2, a. Run the other way round, the
    // replacement would be left with a as well and not match kOld.
    const std::vector<Case> cases = {
        {"replace", [&](auto c) { store().replaceDataBaseWithtableName(kTable, kNew, c); }, kNew, kOld},
        {"insert",
         [&](auto c) { store().insertsDataBaseWithtableName(kTable, kNew, c); },
         {kNew[1], kNew[2]},
         plus(kOld, {kNew[0]})},
    };
    failInsertsOfTwo();
    for (const auto& c : cases) {
        BatchOutcome outcome;
        c.run(outcome.completion());
        waitForCompletions(outcome.calls, 1);
        EXPECT_EQ(outcome.calls, 1) << c.name;
        EXPECT_EQ(outcome.failed, c.failed) << c.name;
        EXPECT_EQ(outcome.error, "two refused") << c.name;
        EXPECT_EQ(rows(), c.left) << c.name;
    }
}

TEST_F(TableStoreBatchTest, UpdatesEachRecordByItsKey) {
    rawExecute("CREATE TRIGGER refuseTwo BEFORE UPDATE ON DBCommonCmdList WHEN NEW.title = 'two' "
               "BEGIN SELECT RAISE(ABORT, 'two refused'); END");
    // The first change succeeds, the second is refused by the trigger, and the third would be
    // accepted if it were tried. That old2 ends as "changed" and not "never" shows that the batch
    // stops at the first failure, keeping the updates already made.
    const std::vector<StoredCommand> changes = {command("old2", "changed", 5), command("old1", "two"),
                                                command("old2", "never")};
    BatchOutcome outcome;
    store().updataTableWithtableName(kTable, "idStr", changes, outcome.completion());
    waitForCompletions(outcome.calls, 1);
    EXPECT_EQ(outcome.failed, (std::vector<StoredCommand>{changes[1], changes[2]}));
    EXPECT_EQ(outcome.error, "two refused");
    EXPECT_EQ(rows(), (std::vector<StoredCommand>{kOld[0], changes[0]}));
}

TEST_F(TableStoreBatchTest, ABatchUpdateByAFieldTheRecordDoesNotHaveFailsEveryRecord) {
    platform::LogCapture log;
    BatchOutcome outcome;
    store().updataTableWithtableName(kTable, "customCmd", kNew, outcome.completion());
    waitForCompletions(outcome.calls, 1);
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.failed, kNew);
    EXPECT_EQ(outcome.error, "no field named 'customCmd' in the record type");
    EXPECT_TRUE(log.contains("no field named 'customCmd'"));
}

TEST_F(TableStoreBatchTest, ABatchIntoAMissingTableFailsEveryRecordWithTheErrorText) {
    BatchOutcome outcome;
    // The name is a plain identifier, so it passes the store's name check and the error text comes
    // from SQLite. The very first insert fails, hence all three records are reported.
    store().insertsDataBaseWithtableName(std::string("DBCustomizeCmdList"), kNew, outcome.completion());
    waitForCompletions(outcome.calls, 1);
    EXPECT_EQ(outcome.failed, kNew);
    EXPECT_EQ(outcome.error, "no such table: DBCustomizeCmdList");
}

TEST_F(TableStoreBatchTest, BatchesRunInTheOrderTheyWereStarted) {
    std::vector<int> order;
    int calls = 0;
    for (int i = 0; i < 5; ++i)
        store().insertsDataBaseWithtableName<StoredCommand>(
            kTable, {command(std::to_string(i), "n", i)},
            [&order, &calls, i](std::vector<StoredCommand>, const std::optional<std::string>&) {
                // The loop index is captured by value because the loop has moved on by the time
                // the completions run; the list and the counter are captured by reference and
                // outlive the wait.
                order.push_back(i);
                ++calls;
            });
    waitForCompletions(calls, 5);
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(rows().size(), kOld.size() + 5);
}

TEST_F(TableStoreBatchTest, ABatchWithoutACompletionStillRuns) {
    store().insertsDataBaseWithtableName(kTable, kNew, {});
    int calls = 0;
    // The first batch offers nothing to wait for, so an empty second one marks its end: batches
    // run in the order they were started, and once this one calls back the rows of the first are
    // in place.
    store().insertsDataBaseWithtableName<StoredCommand>(
        kTable, {}, [&](std::vector<StoredCommand>, const std::optional<std::string>&) { ++calls; });
    waitForCompletions(calls, 1);
    EXPECT_EQ(rows(), plus(kOld, kNew));
}

// The way the voice-command store refreshes a table: empty it, and from that completion insert anew.
TEST_F(TableStoreBatchTest, ACompletionOfASingleOperationMayUseTheStoreAgain) {
    BatchOutcome outcome;
    bool single = false;
    store().delectAllDataBaseWithtableName(kTable, [&](bool ok, const std::optional<std::string>&) {
        store().insertDataBaseWithtableName(
            kTable, kNew[0], [&](bool inserted, const std::optional<std::string>&) { single = inserted; });
        store().insertsDataBaseWithtableName(kTable, std::vector<StoredCommand>{kNew[1], kNew[2]},
                                             outcome.completion());
    });
    // Checked before the loop is run: the delete and the single insert both call back before they
    // return. Only the batch started beside them has to be waited for.
    EXPECT_TRUE(single);
    waitForCompletions(outcome.calls, 1);
    EXPECT_EQ(rows(), kNew);
}
