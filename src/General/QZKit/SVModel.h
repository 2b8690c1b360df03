// Plain dictionaries and arrays from described records, for logging and for handing a model to code that
// takes JSON: every field under its declared name, nested records as nested dictionaries, absent values
// left out.
#pragma once

#include "General/QZKit/QZFieldList.h"

template <QZDescribedRecord Record> nlohmann::ordered_json dicFromObject(const Record& object) {
    return Record::fieldList().toJson(object, QZFieldKeys::Names);
}

template <QZDescribedRecord Record>
nlohmann::ordered_json arrayOrDicWithObject(const std::vector<Record>& objects) {
    return Record::fieldList().toJson(objects, QZFieldKeys::Names);
}
