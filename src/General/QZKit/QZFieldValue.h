// The value of one record field as the field-descriptor facility hands it around: nothing (an absent
// optional), a boolean, a signed or unsigned 64-bit integer, a double, a text or a JSON value, with its
// text form (what a table-store column holds) and its JSON form.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>

// What a field holds; nested records and their lists are JSON.
enum class QZFieldKind { Bool, Int64, UInt64, Double, Text, OptionalText, Json };

// Which name a field goes by in a JSON object: its JSON key (the server's and the stored JSON's) or its
// declared name (the plain dictionaries of dicFromObject).
enum class QZFieldKeys { Json, Names };

using QZFieldValue = std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string,
                                  nlohmann::ordered_json>;

// Numbers in decimal ("1"/"0" for booleans), texts as they are, JSON compact; nothing for an absent value.
std::optional<std::string> QZFieldValueText(const QZFieldValue& value);
// JSON null for an absent value.
nlohmann::ordered_json QZFieldValueJson(const QZFieldValue& value);
