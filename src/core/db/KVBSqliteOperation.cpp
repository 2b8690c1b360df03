#include "core/db/KVBSqliteOperation.h"

#include "core/db/SqliteIdentifier.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"

#include <algorithm>

namespace {

std::string defaultFilePath() {
    return platform::Context::current().paths().documents() + "/SVSqliteDataBase.sqlite";
}

// Bad input from the calling code: logged, and the error text the operation reports.
std::string refusal(std::string error) {
    platform::Log::write("table store: " + error);
    return error;
}

// Appends `"a", "b"`, or with a suffix after each name `"a" = ?, "b" = ?`. A batch builds a statement per
// record, so the text grows in one buffer.
void appendNames(std::string& out, const KVBSqliteFields& fields, const char* suffix, const char* separator) {
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i) out += separator;
        SqliteIdentifier::appendQuoted(out, fields[i].first);
        out += suffix;
    }
}

std::vector<std::string_view> texts(const KVBSqliteFields& fields) {
    std::vector<std::string_view> values;
    values.reserve(fields.size() + 1);
    for (const auto& field : fields)
        values.emplace_back(field.second);
    return values;
}

std::vector<std::string_view> views(const std::vector<std::string>& arguments) {
    return {arguments.begin(), arguments.end()};
}

SqliteOutcome insertRow(SqliteSession& session, const std::string& table, const KVBSqliteFields& fields) {
    std::string sql = "INSERT INTO " + table;
    if (fields.empty()) return session.execute(sql + " DEFAULT VALUES");
    sql.reserve(sql.size() + 32 * fields.size());
    sql += " (";
    appendNames(sql, fields, "", ", ");
    sql += ") VALUES (?";
    for (std::size_t i = 1; i < fields.size(); ++i)
        sql += ", ?";
    sql += ')';
    return session.execute(sql, texts(fields));
}

// Rows are picked by the key column's equality with the record's own key value; without one no row is
// picked, so there is nothing to run.
SqliteOutcome updateRows(SqliteSession& session, const std::string& table, const std::string& keyField,
                         const KVBSqliteFields& fields) {
    auto key = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.first == keyField; });
    if (key == fields.end()) return {true, std::nullopt};
    auto values = texts(fields);
    values.emplace_back(key->second);
    std::string sql = "UPDATE " + table + " SET ";
    appendNames(sql, fields, " = ?", ", ");
    sql += " WHERE ";
    SqliteIdentifier::appendQuoted(sql, keyField);
    sql += " = ?";
    return session.execute(sql, values);
}

// The condition of a by-parameter operation, or why there is none.
struct Match {
    std::string condition;
    std::optional<std::string> refused;
};

Match matchParameters(const KVBSqliteFields& byParameter, std::int64_t selectType) {
    if (selectType != KVBSqliteOperation::MatchAll && selectType != KVBSqliteOperation::MatchAny) {
        return {{},
                refusal("refused select type " + std::to_string(selectType) + ": not 0 (all) or 1 (any)")};
    }
    if (byParameter.empty()) {
        return {{}, refusal("refused a by-parameter operation without parameters")};
    }
    for (const auto& field : byParameter)
        if (auto refused = SqliteIdentifier::refusal("column", field.first)) return {{}, refused};
    Match match;
    appendNames(match.condition, byParameter, " = ?",
                selectType == KVBSqliteOperation::MatchAll ? " AND " : " OR ");
    return match;
}

} // namespace

KVBSqliteOperation::KVBSqliteOperation()
    : KVBSqliteOperation(defaultFilePath(), platform::Context::current().runLoop()) {}

KVBSqliteOperation::KVBSqliteOperation(std::string filePath, platform::RunLoop& mainLoop)
    : mainLoop_(mainLoop), connection_(std::move(filePath)), queue_("table store") {}

KVBSqliteOperation& KVBSqliteOperation::shareOperation() {
    return platform::Context::current().shared<KVBSqliteOperation>();
}

bool KVBSqliteOperation::createTable(const std::string& tableName, const std::vector<std::string>& columns) {
    if (SqliteIdentifier::refusal("table", tableName)) return false;
    if (columns.empty()) {
        refusal("refused table '" + tableName + "': its record type has no fields");
        return false;
    }
    std::string list;
    for (const auto& column : columns) {
        if (!list.empty()) list += ", ";
        SqliteIdentifier::appendQuoted(list, column);
    }
    return connection_.session()
        .execute("CREATE TABLE IF NOT EXISTS " + SqliteIdentifier::quoted(tableName) + " (" + list + ")")
        .ok;
}

SqliteOutcome KVBSqliteOperation::insertFields(const std::string& tableName, const KVBSqliteFields& fields) {
    if (auto refused = SqliteIdentifier::refusal("table", tableName)) return {false, refused};
    auto session = connection_.session();
    return insertRow(session, SqliteIdentifier::quoted(tableName), fields);
}

SqliteOutcome KVBSqliteOperation::updateFields(const std::string& tableName, const std::string& keyField,
                                               const KVBSqliteFields& fields) {
    if (auto refused = SqliteIdentifier::refusal("table", tableName)) return {false, refused};
    auto session = connection_.session();
    return updateRows(session, SqliteIdentifier::quoted(tableName), keyField, fields);
}

SqliteOutcome KVBSqliteOperation::deleteRows(const std::string& tableName, const std::string& condition,
                                             const std::vector<std::string_view>& values) {
    if (auto refused = SqliteIdentifier::refusal("table", tableName)) return {false, refused};
    std::string sql = "DELETE FROM " + SqliteIdentifier::quoted(tableName);
    if (!condition.empty()) sql += " WHERE (" + condition + ")";
    return connection_.session().execute(sql, values);
}

bool KVBSqliteOperation::selectRows(const std::string& tableName, const std::string& condition,
                                    const std::vector<std::string_view>& values,
                                    const std::function<void(const SqliteStatement& row)>& eachRow) {
    if (SqliteIdentifier::refusal("table", tableName)) return false;
    std::string sql = "SELECT * FROM " + SqliteIdentifier::quoted(tableName);
    if (!condition.empty()) sql += " WHERE (" + condition + ")";
    return connection_.session().query(sql + " ORDER BY rowid", values, eachRow).ok;
}

std::vector<KVBSqliteRow> KVBSqliteOperation::dictionaries(const std::string& tableName,
                                                           const std::string& condition,
                                                           const std::vector<std::string_view>& values) {
    std::vector<KVBSqliteRow> out;
    const bool read = selectRows(tableName, condition, values, [&](const SqliteStatement& row) {
        auto& object = out.emplace_back(KVBSqliteRow::object());
        for (int c = 0; c < row.columnCount(); ++c)
            if (auto text = row.columnText(c)) object[row.columnName(c)] = std::string(*text);
    });
    if (!read) out.clear();
    return out;
}

void KVBSqliteOperation::delectDataBaseWithtableName(const std::string& tableName,
                                                     const std::string& fieldName,
                                                     const std::string& fieldNameValue,
                                                     const KVBSqliteCompletion& completed) {
    if (auto refused = SqliteIdentifier::refusal("column", fieldName))
        return report({false, refused}, completed);
    report(deleteRows(tableName, SqliteIdentifier::quoted(fieldName) + " = ?", {fieldNameValue}), completed);
}

void KVBSqliteOperation::delectDataBaseWithtableName(const std::string& tableName,
                                                     const KVBSqliteFields& byParameter,
                                                     std::int64_t selectType,
                                                     const KVBSqliteCompletion& completed) {
    Match match = matchParameters(byParameter, selectType);
    if (match.refused) return report({false, match.refused}, completed);
    report(deleteRows(tableName, match.condition, texts(byParameter)), completed);
}

void KVBSqliteOperation::delectDataBaseWithtableName(const std::string& tableName, const std::string& sqlStr,
                                                     const KVBSqliteCompletion& completed,
                                                     const std::vector<std::string>& arguments) {
    if (sqlStr.empty()) {
        return report({false, refusal("refused a delete from '" + tableName + "' without a condition")},
                      completed);
    }
    report(deleteRows(tableName, sqlStr, views(arguments)), completed);
}

void KVBSqliteOperation::delectAllDataBaseWithtableName(const std::string& tableName,
                                                        const KVBSqliteCompletion& completed) {
    report(deleteRows(tableName, {}, {}), completed);
}

bool KVBSqliteOperation::delectTableWithtableName(const std::string& tableName) {
    if (SqliteIdentifier::refusal("table", tableName)) return false;
    return connection_.session().execute("DROP TABLE " + SqliteIdentifier::quoted(tableName)).ok;
}

bool KVBSqliteOperation::cleanTableWithtableName(const std::string& tableName) {
    return deleteRows(tableName, {}, {}).ok;
}

std::vector<KVBSqliteRow> KVBSqliteOperation::selectAllDataBaseWithtableName(const std::string& tableName) {
    return dictionaries(tableName, {}, {});
}

std::vector<KVBSqliteRow> KVBSqliteOperation::selectAllDataBaseWithtableName(
    const std::string& tableName, const KVBSqliteFields& byParameter, std::int64_t selectType) {
    Match match = matchParameters(byParameter, selectType);
    if (match.refused) return {};
    return dictionaries(tableName, match.condition, texts(byParameter));
}

std::vector<KVBSqliteRow>
KVBSqliteOperation::selectAllDataBaseWithtableName(const std::string& tableName, const std::string& sqlStr,
                                                   const std::vector<std::string>& arguments) {
    return dictionaries(tableName, sqlStr, views(arguments));
}

void KVBSqliteOperation::addNewPropertyWithtableName(const std::string& tableName,
                                                     const std::string& propertyName,
                                                     const KVBSqliteCompletion& completed) {
    for (const auto& [what, name] : {std::pair{"table", &tableName}, std::pair{"column", &propertyName}})
        if (auto refused = SqliteIdentifier::refusal(what, *name)) return report({false, refused}, completed);
    report(connection_.session().execute("ALTER TABLE " + SqliteIdentifier::quoted(tableName) +
                                         " ADD COLUMN " + SqliteIdentifier::quoted(propertyName) +
                                         " INTEGER"),
           completed);
}

std::optional<std::string> KVBSqliteOperation::noSuchField(const std::string& fieldName) {
    return refusal("no field named '" + fieldName + "' in the record type");
}

void KVBSqliteOperation::report(const SqliteOutcome& outcome, const KVBSqliteCompletion& completed) {
    if (completed) completed(outcome.ok, outcome.error);
}

void KVBSqliteOperation::enqueue(Batch batch) {
    queue_.async([this, batch = std::move(batch)] {
        std::size_t stored = 0;
        SqliteOutcome outcome = runBatch(batch, stored);
        // The connection is free again before the completion runs, so it may start another batch.
        mainLoop_.post(
            [finished = batch.finished, stored, error = outcome.error] { finished(stored, error); });
    });
}

// One transaction for the whole batch: it is what makes a batch fast, and it lets a replacing batch be
// undone as a whole. An inserting or updating batch keeps the records before a failure.
SqliteOutcome KVBSqliteOperation::runBatch(const Batch& batch, std::size_t& stored) {
    stored = 0;
    if (batch.refused) return {false, batch.refused};
    if (auto refused = SqliteIdentifier::refusal("table", batch.tableName)) return {false, refused};
    if (batch.kind == BatchKind::Update)
        if (auto refused = SqliteIdentifier::refusal("column", batch.keyField)) return {false, refused};
    const std::string table = SqliteIdentifier::quoted(batch.tableName);
    auto session = connection_.session();
    SqliteOutcome outcome = session.begin();
    if (outcome.ok && batch.kind == BatchKind::Replace) outcome = session.execute("DELETE FROM " + table);
    std::size_t done = 0;
    while (outcome.ok && done < batch.count) {
        const KVBSqliteFields fields = batch.fields(done);
        outcome = batch.kind == BatchKind::Update ? updateRows(session, table, batch.keyField, fields)
                                                  : insertRow(session, table, fields);
        if (outcome.ok) ++done;
    }
    if (!outcome.ok && batch.kind == BatchKind::Replace) {
        session.rollback();
        return outcome;
    }
    // Some failures (a full disk, for one) make SQLite undo the transaction itself: nothing went in.
    if (!session.inTransaction())
        return outcome.ok ? SqliteOutcome{false, "the batch's transaction ended early"} : outcome;
    if (SqliteOutcome committed = session.commit(); !committed.ok) {
        session.rollback();
        return committed;
    }
    stored = done;
    return outcome;
}
