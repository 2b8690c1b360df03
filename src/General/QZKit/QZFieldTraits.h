// How each C++ type a record field may have is read into a QZFieldValue and written from JSON: booleans
// and integers of any width, doubles, texts, optional texts, JSON values, and nested described records,
// optional ones and lists of them. Writing is lenient the way server data and stored texts need it:
// numbers in text follow the lenient text-number rules, integers saturate at their type's limits, a number
// given for a text becomes its decimal text, and JSON null gives the empty value.
#pragma once

#include "General/QZKit/QZFieldValue.h"
#include "platform/foundation/TextNumber.h"

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>
#include <vector>

template <class Record> class QZFieldList;

// A record that describes its fields: `static const QZFieldList<Record>& fieldList();`.
template <class Record>
concept QZDescribedRecord = requires {
    { Record::fieldList() } -> std::same_as<const QZFieldList<Record>&>;
};

// Converts to T, clamping to T's range instead of wrapping or overflowing; fractions are cut toward zero.
template <class T, class Source> T QZSaturatingCast(Source value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value != 0;
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(value);
    } else if constexpr (std::is_integral_v<Source>) {
        if (std::in_range<T>(value)) return static_cast<T>(value);
        return value < 0 ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
    } else {
        if (std::isnan(value)) return 0;
        if (value <= static_cast<Source>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
        if (value >= static_cast<Source>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
        return static_cast<T>(value);
    }
}

template <class T> struct QZFieldTraits; // not defined: a field of any other type does not compile

template <class T>
requires std::is_arithmetic_v<T>
struct QZFieldTraits<T> {
    static constexpr QZFieldKind kind = std::is_same_v<T, bool>       ? QZFieldKind::Bool
                                        : std::is_floating_point_v<T> ? QZFieldKind::Double
                                        : std::is_signed_v<T>         ? QZFieldKind::Int64
                                                                      : QZFieldKind::UInt64;
    using Wide = std::conditional_t<
        std::is_same_v<T, bool>, bool,
        std::conditional_t<std::is_floating_point_v<T>, double,
                           std::conditional_t<std::is_signed_v<T>, std::int64_t, std::uint64_t>>>;

    static QZFieldValue read(const T& value, QZFieldKeys) { return static_cast<Wide>(value); }
    static bool write(const nlohmann::ordered_json& json, T& out, QZFieldKeys) {
        if (json.is_null()) {
            out = T{};
        } else if (json.is_boolean()) {
            out = QZSaturatingCast<T>(json.get<bool>() ? 1 : 0);
        } else if (json.is_number_unsigned()) {
            out = QZSaturatingCast<T>(json.get<std::uint64_t>());
        } else if (json.is_number_integer()) {
            out = QZSaturatingCast<T>(json.get<std::int64_t>());
        } else if (json.is_number_float()) {
            out = QZSaturatingCast<T>(json.get<double>());
        } else if (json.is_string()) {
            out = fromText(json.get_ref<const std::string&>());
        } else {
            return false;
        }
        return true;
    }

private:
    static T fromText(const std::string& text) {
        if constexpr (std::is_same_v<T, bool>)
            return platform::boolValue(text);
        else if constexpr (std::is_floating_point_v<T>)
            return static_cast<T>(platform::doubleValue(text));
        else if constexpr (std::is_signed_v<T>)
            return QZSaturatingCast<T>(platform::integerValue(text));
        else
            return QZSaturatingCast<T>(platform::unsignedIntegerValue(text));
    }
};

// A text taken from JSON: strings as they are, numbers as their decimal text, booleans as "1" or "0".
bool QZFieldTextFromJson(const nlohmann::ordered_json& json, std::string& out);

template <> struct QZFieldTraits<std::string> {
    static constexpr QZFieldKind kind = QZFieldKind::Text;
    static QZFieldValue read(const std::string& value, QZFieldKeys) { return value; }
    static bool write(const nlohmann::ordered_json& json, std::string& out, QZFieldKeys) {
        if (json.is_null()) {
            out.clear();
            return true;
        }
        return QZFieldTextFromJson(json, out);
    }
};

template <> struct QZFieldTraits<std::optional<std::string>> {
    static constexpr QZFieldKind kind = QZFieldKind::OptionalText;
    static QZFieldValue read(const std::optional<std::string>& value, QZFieldKeys) {
        if (!value) return std::monostate{};
        return *value;
    }
    static bool write(const nlohmann::ordered_json& json, std::optional<std::string>& out, QZFieldKeys) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        std::string text;
        if (!QZFieldTextFromJson(json, text)) return false;
        out = std::move(text);
        return true;
    }
};

template <> struct QZFieldTraits<nlohmann::ordered_json> {
    static constexpr QZFieldKind kind = QZFieldKind::Json;
    static QZFieldValue read(const nlohmann::ordered_json& value, QZFieldKeys) { return value; }
    static bool write(const nlohmann::ordered_json& json, nlohmann::ordered_json& out, QZFieldKeys) {
        out = json;
        return true;
    }
};

template <QZDescribedRecord Record> struct QZFieldTraits<Record> {
    static constexpr QZFieldKind kind = QZFieldKind::Json;
    static QZFieldValue read(const Record& value, QZFieldKeys keys) {
        return Record::fieldList().toJson(value, keys);
    }
    static bool write(const nlohmann::ordered_json& json, Record& out, QZFieldKeys keys) {
        if (!json.is_null() && !json.is_object()) return false;
        out = Record{};
        if (json.is_object()) Record::fieldList().fromJson(out, json, keys);
        return true;
    }
};

template <QZDescribedRecord Record> struct QZFieldTraits<std::optional<Record>> {
    static constexpr QZFieldKind kind = QZFieldKind::Json;
    static QZFieldValue read(const std::optional<Record>& value, QZFieldKeys keys) {
        if (!value) return std::monostate{};
        return QZFieldTraits<Record>::read(*value, keys);
    }
    static bool write(const nlohmann::ordered_json& json, std::optional<Record>& out, QZFieldKeys keys) {
        if (json.is_null()) {
            out.reset();
            return true;
        }
        Record record;
        if (!QZFieldTraits<Record>::write(json, record, keys)) return false;
        out = std::move(record);
        return true;
    }
};

template <QZDescribedRecord Record> struct QZFieldTraits<std::vector<Record>> {
    static constexpr QZFieldKind kind = QZFieldKind::Json;
    static QZFieldValue read(const std::vector<Record>& list, QZFieldKeys keys) {
        return Record::fieldList().toJson(list, keys);
    }
    static bool write(const nlohmann::ordered_json& json, std::vector<Record>& out, QZFieldKeys keys) {
        if (!json.is_null() && !json.is_array()) return false;
        out.clear();
        if (json.is_array()) out = Record::fieldList().listFromJson(json, keys);
        return true;
    }
};
