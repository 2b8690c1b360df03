// The table store's one connection to its database file: opened on first use (so the file appears with the
// first operation, not before) and kept open until the store goes away. Every use goes through a session,
// which holds the connection's lock, so statements from several threads run one at a time.
#pragma once

#include "core/db/SqliteSession.h"

#include <mutex>
#include <string>

class SqliteConnection {
public:
    explicit SqliteConnection(std::string path) : path_(std::move(path)) {}
    ~SqliteConnection();
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Waits for the connection, opening the file when it is not open yet. A file that cannot be opened
    // gives a session whose statements all fail with the reason; the next session tries again.
    SqliteSession session();

    const std::string& path() const { return path_; }

private:
    std::string open();

    std::string path_;
    std::mutex mutex_;
    sqlite3* db_ = nullptr;
};
