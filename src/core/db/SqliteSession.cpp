#include "core/db/SqliteSession.h"

#include <sqlite3.h>

SqliteSession::SqliteSession(std::unique_lock<std::mutex> lock, sqlite3* db, std::string openError)
    : lock_(std::move(lock)), db_(db), openError_(std::move(openError)) {}

// The statements are finalised before the lock is given up: the member order destroys them first.
SqliteSession::~SqliteSession() = default;

SqliteOutcome SqliteSession::execute(const std::string& sql, const std::vector<std::string_view>& values) {
    return query(sql, values, [](const SqliteStatement&) {});
}

SqliteOutcome SqliteSession::query(const std::string& sql, const std::vector<std::string_view>& values,
                                   const std::function<void(const SqliteStatement& row)>& eachRow) {
    std::optional<std::string> error;
    SqliteStatement* statement = bound(sql, values, error);
    if (!statement) return {false, error};
    for (;;) {
        switch (statement->step()) {
        case SqliteStatement::Step::Row:
            eachRow(*statement);
            continue;
        case SqliteStatement::Step::Done:
            return {true, std::nullopt};
        case SqliteStatement::Step::Failed:
            return {false, lastError()};
        }
    }
}

SqliteOutcome SqliteSession::begin() {
    return execute("BEGIN IMMEDIATE");
}

SqliteOutcome SqliteSession::commit() {
    return execute("COMMIT");
}

void SqliteSession::rollback() {
    if (inTransaction()) execute("ROLLBACK");
}

bool SqliteSession::inTransaction() const {
    return db_ && sqlite3_get_autocommit(db_) == 0;
}

SqliteStatement* SqliteSession::prepared(const std::string& sql, std::optional<std::string>& error) {
    if (!db_) {
        error = openError_;
        return nullptr;
    }
    if (auto it = statements_.find(sql); it != statements_.end()) return it->second.get();
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db_, sql.c_str(), static_cast<int>(sql.size()), &raw, nullptr) != SQLITE_OK) {
        error = lastError();
        sqlite3_finalize(raw);
        return nullptr;
    }
    if (!raw) { // only blanks or comments
        error = "empty statement";
        return nullptr;
    }
    auto& slot = statements_[sql];
    slot = std::make_unique<SqliteStatement>(db_, raw);
    return slot.get();
}

SqliteStatement* SqliteSession::bound(const std::string& sql, const std::vector<std::string_view>& values,
                                      std::optional<std::string>& error) {
    SqliteStatement* statement = prepared(sql, error);
    if (statement && !statement->bind(values)) {
        error = "cannot bind " + std::to_string(values.size()) + " values to: " + sql;
        return nullptr;
    }
    return statement;
}

std::string SqliteSession::lastError() const {
    return sqlite3_errmsg(db_);
}
