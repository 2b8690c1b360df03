// One prepared statement of the table store's connection: texts bound by position, stepped row by row,
// columns read as text (nothing for NULL). Finalised when it goes away; used only inside a SqliteSession.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class SqliteStatement {
public:
    enum class Step { Row, Done, Failed };

    SqliteStatement(sqlite3* db, sqlite3_stmt* statement) : db_(db), statement_(statement) {}
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    // Rewinds the statement and binds `values` to its parameters 1..n. The texts are not copied: they
    // must outlive the steps that follow. False when the count does not match or SQLite refuses one.
    bool bind(const std::vector<std::string_view>& values);
    Step step();

    int columnCount() const;
    std::string columnName(int index) const;
    // The text of a column of the row the statement stands on, valid until the next step; nothing for NULL.
    std::optional<std::string_view> columnText(int index) const;

private:
    sqlite3* db_;
    sqlite3_stmt* statement_;
};
