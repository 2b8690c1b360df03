// Exclusive use of the table store's one connection for one operation or one batch: while a session lives
// no other thread prepares, steps or reads an error text on the connection, so each failure reports its
// own error. Statements prepared in a session are kept for its lifetime, so a batch prepares each once.
#pragma once

#include "core/db/SqliteStatement.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The outcome of one statement: success, or the database's error text.
struct SqliteOutcome {
    bool ok = false;
    std::optional<std::string> error;
};

class SqliteSession {
public:
    // `db` is null when the file could not be opened; every statement then fails with `openError`.
    SqliteSession(std::unique_lock<std::mutex> lock, sqlite3* db, std::string openError);
    ~SqliteSession();
    SqliteSession(SqliteSession&&) = default;
    SqliteSession& operator=(SqliteSession&&) = delete;

    // Runs a statement that returns no rows, its `?` parameters bound to `values` as texts.
    SqliteOutcome execute(const std::string& sql, const std::vector<std::string_view>& values = {});
    // Calls eachRow for every row, in the order SQLite gives them, while the statement stands on it; a
    // failure partway through gives the error after the rows before it.
    SqliteOutcome query(const std::string& sql, const std::vector<std::string_view>& values,
                        const std::function<void(const SqliteStatement& row)>& eachRow);

    SqliteOutcome begin();
    SqliteOutcome commit();
    // Rolls back the open transaction, if SQLite has not already done so after a failure of its own.
    void rollback();
    bool inTransaction() const;

private:
    SqliteStatement* prepared(const std::string& sql, std::optional<std::string>& error);
    SqliteStatement* bound(const std::string& sql, const std::vector<std::string_view>& values,
                           std::optional<std::string>& error);
    std::string lastError() const;

    std::unique_lock<std::mutex> lock_;
    sqlite3* db_;
    std::string openError_;
    std::unordered_map<std::string, std::unique_ptr<SqliteStatement>> statements_;
};
