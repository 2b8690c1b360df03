// The local table store: one SQLite file, "SVSqliteDataBase.sqlite" in the user's Documents folder, with
// one table per record type whose columns are the type's fields in declaration order. Values go in as
// bound texts and rows come back in insertion order. Single operations run on the caller's thread and
// call their completion before returning; batches run on the store's own queue, one at a time, and their
// completion runs once on the main run loop.
#pragma once

#include "core/db/KVBSqliteTool.h"
#include "core/db/SqliteConnection.h"
#include "platform/runloop/RunLoop.h"
#include "platform/runloop/SerialQueue.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

// Success, or failure with the database's error text.
using KVBSqliteCompletion = std::function<void(bool success, const std::optional<std::string>& error)>;
// The records of a batch that are not in the table afterwards (the one that failed and those after it,
// which were not attempted; all of them when the batch was undone), and the error that ended the batch.
template <class Record>
using KVBSqliteBatchCompletion =
    std::function<void(std::vector<Record> failed, const std::optional<std::string>& error)>;
// The same, taken as a parameter without taking part in deducing Record, so a lambda can be passed.
template <class Record> using KVBSqliteBatchFinished = std::type_identity_t<KVBSqliteBatchCompletion<Record>>;
// A row as a dictionary from column name to text; NULL columns are left out.
using KVBSqliteRow = nlohmann::ordered_json;

class KVBSqliteOperation {
public:
    // How the columns of a by-parameter operation combine.
    enum SelectType : std::int64_t { MatchAll = 0, MatchAny = 1 };

    // The file in the current context's Documents folder, completions on its run loop.
    KVBSqliteOperation();
    KVBSqliteOperation(std::string filePath, platform::RunLoop& mainLoop);
    KVBSqliteOperation(const KVBSqliteOperation&) = delete;
    KVBSqliteOperation& operator=(const KVBSqliteOperation&) = delete;

    static KVBSqliteOperation& shareOperation();

    // Creates the table with Record's columns unless it exists; true when it exists afterwards.
    template <QZDescribedRecord Record> bool createTableWithtableName(const std::string& tableName) {
        return createTable(tableName, KVBSqliteTool::allPropertyNamesFieldNameModel<Record>());
    }

    // One row with a column per value the record holds.
    template <QZDescribedRecord Record>
    void insertDataBaseWithtableName(const std::string& tableName, const Record& model,
                                     const KVBSqliteCompletion& completed) {
        report(insertFields(tableName, KVBSqliteTool::propertiesApsFieldNameModel(model)), completed);
    }

    // Inserts the records in order; a failure ends the batch, the rows before it stay.
    template <QZDescribedRecord Record>
    void insertsDataBaseWithtableName(const std::string& tableName, std::vector<Record> modelArr,
                                      KVBSqliteBatchFinished<Record> completed) {
        enqueue<Record>(BatchKind::Insert, tableName, {}, std::move(modelArr), std::move(completed));
    }

    // Replaces every row of the table by the records, all or nothing: a failure leaves the old rows.
    template <QZDescribedRecord Record>
    void replaceDataBaseWithtableName(const std::string& tableName, std::vector<Record> modelArr,
                                      KVBSqliteBatchFinished<Record> completed) {
        enqueue<Record>(BatchKind::Replace, tableName, {}, std::move(modelArr), std::move(completed));
    }

    // Sets every value the record holds in each row whose `fieldName` column holds the record's value of
    // that field; a record without that value matches no row.
    template <QZDescribedRecord Record>
    void updataTableWithtableName(const std::string& tableName, const std::string& fieldName,
                                  const Record& model, const KVBSqliteCompletion& completed) {
        if (auto refused = unknownField<Record>(fieldName)) return report({false, refused}, completed);
        report(updateFields(tableName, fieldName, KVBSqliteTool::propertiesApsFieldNameModel(model)),
               completed);
    }

    // The update of each record in order; a failure ends the batch, the updates before it stay.
    template <QZDescribedRecord Record>
    void updataTableWithtableName(const std::string& tableName, const std::string& fieldName,
                                  std::vector<Record> modelArr, KVBSqliteBatchFinished<Record> completed) {
        enqueue<Record>(BatchKind::Update, tableName, fieldName, std::move(modelArr), std::move(completed));
    }

    // Every row as a new Record, in insertion order; empty when the table cannot be read.
    template <QZDescribedRecord Record>
    std::vector<Record> selectAllDataBaseWithtableName(const std::string& tableName) {
        std::vector<Record> models;
        std::vector<const QZField<Record>*> fields;
        const bool read = selectRows(tableName, {}, {}, [&](const SqliteStatement& row) {
            if (models.empty()) fields = KVBSqliteTool::fieldsOfColumns<Record>(row);
            models.push_back(KVBSqliteTool::modelFromRow(fields, row));
        });
        if (!read) models.clear();
        return models;
    }

    // Deletes the rows whose `fieldName` column holds `fieldNameValue`.
    void delectDataBaseWithtableName(const std::string& tableName, const std::string& fieldName,
                                     const std::string& fieldNameValue, const KVBSqliteCompletion& completed);
    // Deletes the rows whose columns hold all (MatchAll) or any (MatchAny) of the given values; an empty
    // parameter list or another type is refused.
    void delectDataBaseWithtableName(const std::string& tableName, const KVBSqliteFields& byParameter,
                                     std::int64_t selectType, const KVBSqliteCompletion& completed);
    // Deletes the rows meeting `sqlStr`, a fixed condition of the calling code whose `?` parameters take
    // `arguments`; an empty condition is refused (delectAllDataBaseWithtableName empties a table).
    void delectDataBaseWithtableName(const std::string& tableName, const std::string& sqlStr,
                                     const KVBSqliteCompletion& completed,
                                     const std::vector<std::string>& arguments = {});
    void delectAllDataBaseWithtableName(const std::string& tableName, const KVBSqliteCompletion& completed);
    // Removes the table.
    bool delectTableWithtableName(const std::string& tableName);
    // Deletes every row.
    bool cleanTableWithtableName(const std::string& tableName);

    std::vector<KVBSqliteRow> selectAllDataBaseWithtableName(const std::string& tableName);
    std::vector<KVBSqliteRow> selectAllDataBaseWithtableName(const std::string& tableName,
                                                             const KVBSqliteFields& byParameter,
                                                             std::int64_t selectType);
    // The rows meeting `sqlStr` (every row when it is empty), its `?` parameters taking `arguments`.
    std::vector<KVBSqliteRow> selectAllDataBaseWithtableName(const std::string& tableName,
                                                             const std::string& sqlStr,
                                                             const std::vector<std::string>& arguments = {});

    // Adds a column of integer type.
    void addNewPropertyWithtableName(const std::string& tableName, const std::string& propertyName,
                                     const KVBSqliteCompletion& completed);

    const std::string& filePath() const { return connection_.path(); }

private:
    enum class BatchKind { Insert, Replace, Update };
    struct Batch {
        BatchKind kind;
        std::string tableName;
        std::string keyField;
        // Why the batch cannot run at all, found before it was queued.
        std::optional<std::string> refused;
        std::size_t count = 0;
        // The present values of record i; called on the store's queue.
        std::function<KVBSqliteFields(std::size_t index)> fields;
        // Runs on the main loop with the number of records, from the first, that are in the table.
        std::function<void(std::size_t stored, const std::optional<std::string>& error)> finished;
    };

    template <QZDescribedRecord Record>
    void enqueue(BatchKind kind, const std::string& tableName, const std::string& keyField,
                 std::vector<Record> models, KVBSqliteBatchFinished<Record> completed) {
        // The records belong to the batch alone; the queue reads them, the main loop hands back the rest.
        auto records = std::make_shared<std::vector<Record>>(std::move(models));
        std::optional<std::string> refused;
        if (kind == BatchKind::Update) refused = unknownField<Record>(keyField);
        Batch batch{kind, tableName, keyField, std::move(refused), records->size(), {}, {}};
        batch.fields = [records](std::size_t i) {
            return KVBSqliteTool::propertiesApsFieldNameModel((*records)[i]);
        };
        batch.finished = [records, completed = std::move(completed)](
                             std::size_t stored, const std::optional<std::string>& error) {
            records->erase(records->begin(), records->begin() + static_cast<std::ptrdiff_t>(stored));
            if (completed) completed(std::move(*records), error);
        };
        enqueue(std::move(batch));
    }
    template <QZDescribedRecord Record>
    static std::optional<std::string> unknownField(const std::string& fieldName) {
        if (Record::fieldList().find(fieldName)) return std::nullopt;
        return noSuchField(fieldName);
    }

    static std::optional<std::string> noSuchField(const std::string& fieldName);
    static void report(const SqliteOutcome& outcome, const KVBSqliteCompletion& completed);

    bool createTable(const std::string& tableName, const std::vector<std::string>& columns);
    SqliteOutcome insertFields(const std::string& tableName, const KVBSqliteFields& fields);
    SqliteOutcome updateFields(const std::string& tableName, const std::string& keyField,
                               const KVBSqliteFields& fields);
    SqliteOutcome deleteRows(const std::string& tableName, const std::string& condition,
                             const std::vector<std::string_view>& values);
    // Calls eachRow for every row meeting the condition (every row when it is empty), in insertion order.
    // False when the rows cannot be read, even partway through.
    bool selectRows(const std::string& tableName, const std::string& condition,
                    const std::vector<std::string_view>& values,
                    const std::function<void(const SqliteStatement& row)>& eachRow);
    std::vector<KVBSqliteRow> dictionaries(const std::string& tableName, const std::string& condition,
                                           const std::vector<std::string_view>& values);
    void enqueue(Batch batch);
    SqliteOutcome runBatch(const Batch& batch, std::size_t& stored);

    platform::RunLoop& mainLoop_;
    SqliteConnection connection_;
    // Declared last so that it finishes its batches while the connection is still open.
    platform::SerialQueue queue_;
};
