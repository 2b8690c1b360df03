// The reflection the table store works by: a record type's field names in declaration order (its table's
// columns), a record's present values as column texts, and a record made from a row by column name.
#pragma once

#include "General/QZKit/QZFieldList.h"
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

    // A new record with each column's text set on the field of the same name; NULL leaves the field as the
    // record starts. A column without a field (one added to the table later) is logged and skipped.
    template <QZDescribedRecord Record>
    static std::vector<Record>
    modelsFromRows(const std::vector<std::string>& columns,
                   const std::vector<std::vector<std::optional<std::string>>>& rows) {
        std::vector<const QZField<Record>*> fields;
        for (const auto& column : columns) {
            fields.push_back(Record::fieldList().find(column));
            if (!fields.back())
                platform::Log::write("table store: column '" + column + "' has no field; skipped");
        }
        std::vector<Record> models(rows.size());
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < fields.size(); ++c)
                if (fields[c] && rows[r][c]) fields[c]->writeText(models[r], *rows[r][c]);
        return models;
    }

    // A random integer from `from` to `to` inclusive; the bounds are swapped when given the wrong way round.
    static std::int32_t getRandomNumber(std::int32_t from, std::int32_t to);
};
