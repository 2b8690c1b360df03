// What every entry of a model's key layout carries (a key, a press type, an action): the server's ids and
// flags, the stored name and the display names by UI language, with the rule that picks the name shown.
#pragma once

#include "General/QZKit/QZFieldList.h"
#include "core/SVProperty.h"

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <utility>

class SVKeyLayoutItem {
public:
    using OptionalText = std::optional<std::string>;

    SV_PROPERTY(OptionalText, edit, setEdit, std::nullopt)
    SV_PROPERTY(OptionalText, keyName, setKeyName, std::nullopt)
    SV_PROPERTY(OptionalText, opId, setOpId, std::nullopt)
    SV_PROPERTY(OptionalText, keyId, setKeyId, std::nullopt)
    SV_PROPERTY(OptionalText, cmdId, setCmdId, std::nullopt)
    SV_PROPERTY(OptionalText, parentId, setParentId, std::nullopt)
    SV_PROPERTY(OptionalText, productModelId, setProductModelId, std::nullopt)
    SV_PROPERTY(OptionalText, first, setFirst, std::nullopt)
    // JSON "id": the server's id of this entry.
    SV_PROPERTY(OptionalText, idStr, setIdStr, std::nullopt)
    // Display names by UI-language code ("EN_US" ...), as the server sends them.
    SV_PROPERTY(nlohmann::ordered_json, names, setNames, nullptr)

public:
    // The name in the current UI language: its entry in names(), else the stored name, else empty.
    std::string name() const;
    void setName(OptionalText value) { storedName_ = std::move(value); }
    const OptionalText& storedName() const { return storedName_; }

    bool operator==(const SVKeyLayoutItem&) const = default;

protected:
    // The number a server code stands for in `table` (exact comparison); 0 for any other code or none.
    using CodeTable = std::span<const std::pair<const char*, std::uint64_t>>;
    static std::uint64_t numberOfCode(const OptionalText& code, CodeTable table);

    // The shared fields, first in every entry's description.
    template <class Record> static QZFieldList<Record> sharedFields() {
        return QZFieldList<Record>()
            .field("edit", &Record::edit, &Record::setEdit)
            .field("keyName", &Record::keyName, &Record::setKeyName)
            .field("opId", &Record::opId, &Record::setOpId)
            .field("keyId", &Record::keyId, &Record::setKeyId)
            .field("cmdId", &Record::cmdId, &Record::setCmdId)
            .field("parentId", &Record::parentId, &Record::setParentId)
            .field("productModelId", &Record::productModelId, &Record::setProductModelId)
            .field("name", &Record::storedName, &Record::setName)
            .field("idStr", &Record::idStr, &Record::setIdStr, "id")
            .field("first", &Record::first, &Record::setFirst)
            .field("names", &Record::names, &Record::setNames);
    }

private:
    OptionalText storedName_;
};
