// What the table-store tests share: a record type with a field of every kind the store writes, a fresh
// test context whose Documents folder holds the store's file, and a second, raw SQLite connection to that
// file for looking at what the store really wrote and for planting faults.
#pragma once

#include "core/db/KVBSqliteOperation.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>
#include <ostream>
#include <sqlite3.h>

struct StoredCommand {
    std::optional<std::string> idStr;
    std::string title;
    std::int64_t count = 0;
    bool enabled = false;
    double ratio = 0;
    std::optional<std::string> note;
    bool operator==(const StoredCommand&) const = default;

    static const QZFieldList<StoredCommand>& fieldList() {
        static const auto list = QZFieldList<StoredCommand>()
                                     .field("idStr", &StoredCommand::idStr)
                                     .field("title", &StoredCommand::title)
                                     .field("count", &StoredCommand::count)
                                     .field("enabled", &StoredCommand::enabled)
                                     .field("ratio", &StoredCommand::ratio)
                                     .field("note", &StoredCommand::note);
        return list;
    }
};

inline StoredCommand command(std::string id, std::string title, std::int64_t count = 0) {
    StoredCommand c;
    c.idStr = std::move(id);
    c.title = std::move(title);
    c.count = count;
    return c;
}

inline void PrintTo(const StoredCommand& c, std::ostream* os) {
    *os << "{" << c.idStr.value_or("<none>") << ", " << c.title << ", " << c.count << "}";
}

class TableStoreTest : public ::testing::Test {
protected:
    static constexpr const char* kTable = "DBCommonCmdList";

    ~TableStoreTest() override { sqlite3_close_v2(raw_); }

    KVBSqliteOperation& store() { return KVBSqliteOperation::shareOperation(); }
    std::string filePath() { return context.paths().documents() + "/SVSqliteDataBase.sqlite"; }

    // Runs SQL on a connection of the test's own, beside the store's.
    void rawExecute(const std::string& sql) {
        char* error = nullptr;
        ASSERT_EQ(sqlite3_exec(raw(), sql.c_str(), nullptr, nullptr, &error), SQLITE_OK) << error;
    }
    // The first row of a query, each value as text ("<null>" for NULL).
    std::vector<std::string> rawRow(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        std::vector<std::string> row;
        if (sqlite3_prepare_v2(raw(), sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW) {
            for (int i = 0; i < sqlite3_column_count(statement); ++i) {
                const auto* text = sqlite3_column_text(statement, i);
                row.push_back(text ? reinterpret_cast<const char*>(text) : "<null>");
            }
        }
        sqlite3_finalize(statement);
        return row;
    }

    std::vector<StoredCommand> rows() {
        return store().selectAllDataBaseWithtableName<StoredCommand>(kTable);
    }

    // Runs the main loop until `count` batch completions have come back, then lets anything else due run.
    void waitForCompletions(const int& calls, int count) {
        ASSERT_TRUE(context.loop.pumpUntil([&] { return calls >= count; }));
        context.loop.runUntilIdle();
    }

    platform::TestContext context;

private:
    sqlite3* raw() {
        if (!raw_) sqlite3_open(filePath().c_str(), &raw_);
        return raw_;
    }
    sqlite3* raw_ = nullptr;
};
