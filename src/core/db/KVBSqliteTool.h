// The reflection the table store works by: a record type's field names in declaration order (its table's
// columns), a record's present values as column texts, and a record made from a row by column name.
#pragma once

#include "General/QZKit/QZFieldList.h"
#include "core/db/SqliteStatement.h"
#include "platform/foundation/Log.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// Column name and text of each value a record holds, in declaration order.
using KVBSqliteFields = std::vector<std::pair<std::string, std::string>>;

class KVBSqliteTool {
public:
    template <QZDescribedRecord Record> static std::vector<std::string> allPropertyNamesFieldNameModel() {
        std::vector<std::string> names;
        for (const auto& field : Record::fieldList())
            names.push_back(field.name());
        return names;
    }

    // A field holding nothing (an absent optional) is left out.
    template <QZDescribedRecord Record>
    static KVBSqliteFields propertiesApsFieldNameModel(const Record& model) {
        KVBSqliteFields fields;
        fields.reserve(Record::fieldList().size());
        for (const auto& field : Record::fieldList())
            if (auto text = field.text(model)) fields.emplace_back(field.name(), std::move(*text));
        return fields;
    }

    // The field of each column of a query's rows, by name. A column without a field (one added to the table
    // later) is logged and has none.
    template <QZDescribedRecord Record>
    static std::vector<const QZField<Record>*> fieldsOfColumns(const SqliteStatement& row) {
        std::vector<const QZField<Record>*> fields;
        for (int c = 0; c < row.columnCount(); ++c) {
            const std::string column = row.columnName(c);
            fields.push_back(Record::fieldList().find(column));
            if (!fields.back())
                platform::Log::write("table store: column '" + column + "' has no field; skipped");
        }
        return fields;
    }

    // A new record with each column's text set on its field; NULL leaves the field as the record starts.
    template <QZDescribedRecord Record>
    static Record modelFromRow(const std::vector<const QZField<Record>*>& fields,
                               const SqliteStatement& row) {
        Record model;
        for (std::size_t c = 0; c < fields.size(); ++c)
            if (auto text = row.columnText(static_cast<int>(c)); fields[c] && text)
                fields[c]->writeText(model, *text);
        return model;
    }

    // A random integer from `from` to `to` inclusive; the bounds are swapped when given the wrong way round.
    static std::int32_t getRandomNumber(std::int32_t from, std::int32_t to);
};
