// One field of a described record: its declared name, the key it goes by in JSON, its kind, and how to
// read it as a QZFieldValue and write it from JSON or from text. A write that cannot take the given value
// is logged and leaves the field as it was.
#pragma once

#include "General/QZKit/QZFieldValue.h"
#include "platform/foundation/Log.h"

#include <functional>
#include <string>
#include <string_view>

template <class Record> class QZField {
public:
    using Reader = std::function<QZFieldValue(const Record&, QZFieldKeys)>;
    using Writer = std::function<bool(Record&, const nlohmann::ordered_json&, QZFieldKeys)>;

    QZField(std::string name, std::string jsonKey, QZFieldKind kind, Reader reader, Writer writer)
        : name_(std::move(name)), jsonKey_(jsonKey.empty() ? name_ : std::move(jsonKey)), kind_(kind),
          reader_(std::move(reader)), writer_(std::move(writer)) {}

    const std::string& name() const { return name_; }
    const std::string& jsonKey() const { return jsonKey_; }
    const std::string& key(QZFieldKeys keys) const { return keys == QZFieldKeys::Json ? jsonKey_ : name_; }
    QZFieldKind kind() const { return kind_; }

    // Nested records come back as JSON objects keyed as `keys` says.
    QZFieldValue read(const Record& record, QZFieldKeys keys = QZFieldKeys::Json) const {
        return reader_(record, keys);
    }
    // The text form: what a table-store column holds; nothing for an absent value.
    std::optional<std::string> text(const Record& record) const { return QZFieldValueText(read(record)); }

    bool writeJson(Record& record, const nlohmann::ordered_json& value,
                   QZFieldKeys keys = QZFieldKeys::Json) const {
        if (writer_(record, value, keys)) return true;
        platform::Log::write("field '" + name_ + "' cannot take a JSON " + value.type_name() +
                             "; left unchanged");
        return false;
    }
    // A text is read the way the field's kind reads a JSON string; a JSON field parses the text first.
    bool writeText(Record& record, std::string_view text) const {
        if (kind_ != QZFieldKind::Json) return writeJson(record, std::string(text));
        auto parsed = nlohmann::ordered_json::parse(text, nullptr, false);
        if (parsed.is_discarded()) {
            platform::Log::write("field '" + name_ + "' got text that is not JSON; left unchanged");
            return false;
        }
        return writeJson(record, parsed);
    }

private:
    std::string name_;
    std::string jsonKey_;
    QZFieldKind kind_;
    Reader reader_;
    Writer writer_;
};
