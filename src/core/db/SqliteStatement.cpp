#include "core/db/SqliteStatement.h"

#include <sqlite3.h>

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement_);
}

bool SqliteStatement::bind(const std::vector<std::string_view>& values) {
    sqlite3_reset(statement_);
    sqlite3_clear_bindings(statement_);
    if (static_cast<std::size_t>(sqlite3_bind_parameter_count(statement_)) != values.size()) return false;
    for (std::size_t i = 0; i < values.size(); ++i) {
        // An empty view may have no data pointer, which SQLite would bind as NULL rather than "".
        const char* text = values[i].data() ? values[i].data() : "";
        const int rc = sqlite3_bind_text64(statement_, static_cast<int>(i + 1), text, values[i].size(),
                                           SQLITE_STATIC, SQLITE_UTF8);
        if (rc != SQLITE_OK) return false;
    }
    return true;
}

SqliteStatement::Step SqliteStatement::step() {
    switch (sqlite3_step(statement_)) {
    case SQLITE_ROW:
        return Step::Row;
    case SQLITE_DONE:
        return Step::Done;
    default:
        return Step::Failed;
    }
}

int SqliteStatement::columnCount() const {
    return sqlite3_column_count(statement_);
}

std::string SqliteStatement::columnName(int index) const {
    const char* name = sqlite3_column_name(statement_, index);
    return name ? name : "";
}

std::optional<std::string_view> SqliteStatement::columnText(int index) const {
    if (sqlite3_column_type(statement_, index) == SQLITE_NULL) return std::nullopt;
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement_, index));
    if (!text) return std::string_view();
    return std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement_, index)));
}
