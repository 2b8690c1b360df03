#include "core/db/SqliteConnection.h"

#include "platform/foundation/Log.h"

#include <filesystem>
#include <sqlite3.h>

SqliteConnection::~SqliteConnection() {
    sqlite3_close_v2(db_);
}

SqliteSession SqliteConnection::session() {
    std::unique_lock lock(mutex_);
    std::string openError = db_ ? std::string() : open();
    return SqliteSession(std::move(lock), db_, std::move(openError));
}

std::string SqliteConnection::open() {
    std::error_code ignored; // a folder that cannot be made shows up as the open error below
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ignored);
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(path_.c_str(), &db, flags, nullptr) == SQLITE_OK) {
        db_ = db;
        return {};
    }
    std::string error = db ? sqlite3_errmsg(db) : "out of memory";
    sqlite3_close_v2(db);
    error += ": " + path_;
    platform::Log::write("table store: cannot open the database: " + error);
    return error;
}
