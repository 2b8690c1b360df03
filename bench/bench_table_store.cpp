// The table store's batch insert of 10,000 records and the read back of every row into records, against a
// hand-written loop over the same prepared statements in one transaction on a connection of its own, to
// see what reflection, the queue and the completion on the main loop add.
#include "core/db/KVBSqliteOperation.h"
#include "platform/foundation/TextNumber.h"
#include "platform/runloop/ManualRunLoop.h"

#include <benchmark/benchmark.h>
#include <cstdlib>
#include <filesystem>
#include <sqlite3.h>

namespace {

constexpr std::size_t kRows = 10'000;
constexpr const char* kTable = "DBCustomizeCmdList";

// The member order matters: commands() fills the records by position, so moving a member means
// changing that initialiser too.
struct BenchCommand {
    std::string idStr;
    std::string customCmd;
    std::string action;
    std::int64_t keyCode = 0;
    std::int64_t modifiers = 0;
    bool enabled = false;

    // Pairs each column name with its member. The list is built on the first call and shared
    // afterwards, so its construction isn't repeated for each record.
    static const QZFieldList<BenchCommand>& fieldList() {
        static const auto list = QZFieldList<BenchCommand>()
                                     .field("idStr", &BenchCommand::idStr)
                                     .field("customCmd", &BenchCommand::customCmd)
                                     .field("action", &BenchCommand::action)
                                     .field("keyCode", &BenchCommand::keyCode)
                                     .field("modifiers", &BenchCommand::modifiers)
                                     .field("enabled", &BenchCommand::enabled);
        return list;
    }
};

// Both benchmarks insert these same records. The values vary by index: record 129 gets keyCode 1
// (129 % 128) and enabled false, because 129 is odd.
const std::vector<BenchCommand>& commands() {
    static const std::vector<BenchCommand> list = [] {
        std::vector<BenchCommand> out;
        for (std::size_t i = 0; i < kRows; ++i)
            out.push_back({std::to_string(i), "打开浏览器 open the browser " + std::to_string(i), "shortcut",
                           static_cast<std::int64_t>(i % 128), 0x100000, i % 2 == 0});
        return out;
    }();
    return list;
}

// A fresh folder for the database file of one benchmark, removed when it ends.
class Folder {
public:
    // mkdtemp overwrites the X's in the buffer it is given, which is why the pattern is a writable
    // string and is kept as the path afterwards. Without a folder there is nowhere to put the
    // database, so failure ends the program.
    Folder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sorvane-bench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        path_ = pattern;
    }
    ~Folder() { std::filesystem::remove_all(path_); }
    std::string file() const { return path_ + "/SVSqliteDataBase.sqlite"; }

private:
    std::string path_;
};

void Store(benchmark::State& state) {
    // Declared first so that it is destroyed last: the store goes away before the folder with its
    // database file is removed.
    Folder folder;
    platform::ManualRunLoop loop;
    KVBSqliteOperation store(folder.file(), loop);
    for (auto _ : state) {
        state.PauseTiming();
        store.createTableWithtableName<BenchCommand>(kTable);
        // The insert consumes its batch by move, so each iteration needs a new copy; it is made
        // while the clock is stopped.
        std::vector<BenchCommand> batch = commands();
        state.ResumeTiming();

        // Becomes true only when the completion reports no failed record. If a record fails, the
        // wait below runs to its limit and the check after it reports the error.
        bool done = false;
        store.insertsDataBaseWithtableName(kTable, std::move(batch),
                                           [&](std::vector<BenchCommand> failed,
                                               const std::optional<std::string>&) { done = failed.empty(); });
        loop.pumpUntil([&] { return done; }, 60);
        auto rows = store.selectAllDataBaseWithtableName<BenchCommand>(kTable);
        // SkipWithError marks the run as failed but doesn't leave the loop body, so the table is
        // still dropped below.
        if (!done || rows.size() != kRows) state.SkipWithError("the store lost rows");
        benchmark::DoNotOptimize(rows);

        state.PauseTiming();
        // Every iteration must start with an empty table; rows left behind would make the second
        // read return 20,000 and fail the count.
        store.delectTableWithtableName(kTable);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRows));
}

void exec(sqlite3* db, const char* sql) {
    sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

// Parameter indexes start at 1. SQLITE_TRANSIENT makes SQLite copy the text before the call
// returns, which the loop below relies on: the strings made by std::to_string are gone before
// sqlite3_step runs.
void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
    sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
}

// Column indexes start at 0, unlike parameter indexes. The text is fetched before its length, so
// that the byte count belongs to the UTF-8 form; a NULL column becomes an empty string.
std::string columnText(sqlite3_stmt* statement, int index) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, index));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, index))) : "";
}

void HandWritten(benchmark::State& state) {
    Folder folder;
    sqlite3* db = nullptr;
    // NOMUTEX leaves out SQLite's lock on the connection, which fits here because one thread does
    // all the work on it.
    sqlite3_open_v2(folder.file().c_str(), &db,
                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    for (auto _ : state) {
        state.PauseTiming();
        // The columns declare no type, so SQLite keeps the bound text as text, numbers included.
        exec(db, "CREATE TABLE IF NOT EXISTS \"DBCustomizeCmdList\" "
                 "(\"idStr\", \"customCmd\", \"action\", \"keyCode\", \"modifiers\", \"enabled\")");
        state.ResumeTiming();

        // One transaction around the whole batch means one commit instead of 10,000. IMMEDIATE
        // takes the write lock here rather than at the first insert.
        exec(db, "BEGIN IMMEDIATE");
        sqlite3_stmt* insert = nullptr;
        sqlite3_prepare_v2(db,
                           "INSERT INTO \"DBCustomizeCmdList\" (\"idStr\", \"customCmd\", \"action\", "
                           "\"keyCode\", \"modifiers\", \"enabled\") VALUES (?, ?, ?, ?, ?, ?)",
                           -1, &insert, nullptr);
        for (const auto& c : commands()) {
            // A statement that has been stepped must be reset before it accepts new bindings. On
            // the first row the reset does nothing.
            sqlite3_reset(insert);
            bindText(insert, 1, c.idStr);
            bindText(insert, 2, c.customCmd);
            bindText(insert, 3, c.action);
            bindText(insert, 4, std::to_string(c.keyCode));
            bindText(insert, 5, std::to_string(c.modifiers));
            bindText(insert, 6, c.enabled ? "1" : "0");
            sqlite3_step(insert);
        }
        sqlite3_finalize(insert);
        exec(db, "COMMIT");

        std::vector<BenchCommand> rows;
        sqlite3_stmt* select = nullptr;
        // SELECT * returns the columns in the order of CREATE TABLE, which fixes the indexes 0 to
        // 5 below; ordering by rowid gives the rows back as they were inserted.
        sqlite3_prepare_v2(db, "SELECT * FROM \"DBCustomizeCmdList\" ORDER BY rowid", -1, &select, nullptr);
        while (sqlite3_step(select) == SQLITE_ROW) {
            auto& c = rows.emplace_back();
            c.idStr = columnText(select, 0);
            c.customCmd = columnText(select, 1);
            c.action = columnText(select, 2);
            c.keyCode = platform::integerValue(columnText(select, 3));
            c.modifiers = platform::integerValue(columnText(select, 4));
            c.enabled = platform::boolValue(columnText(select, 5));
        }
        // Finalized before the table is dropped, since SQLite refuses DROP TABLE while a read on
        // the connection is still open.
        sqlite3_finalize(select);
        if (rows.size() != kRows) state.SkipWithError("the loop lost rows");
        benchmark::DoNotOptimize(rows);

        state.PauseTiming();
        exec(db, "DROP TABLE \"DBCustomizeCmdList\"");
        state.ResumeTiming();
    }
    // Closes the connection before the folder's destructor deletes the file.
    sqlite3_close_v2(db);
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kRows));
}

} // namespace

// Wall time includes waiting for the disk and for the completion, which the calling thread's CPU
// time would leave out.
BENCHMARK(Store)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(HandWritten)->Unit(benchmark::kMillisecond)->UseRealTime();
