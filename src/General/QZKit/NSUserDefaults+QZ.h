// Small helpers on the standard user-defaults store: read a value, read one of an expected kind with a
// default that is stored when the value is missing or of another kind, and write with an immediate flush.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>

class NSUserDefaultsQZ {
public:
    NSUserDefaultsQZ() = delete;

    // The kinds a stored value may be checked against; booleans count as numbers, as the store keeps them.
    enum class ValueClass { Text, Number, List, Dictionary };

    static std::optional<nlohmann::json> qz_read(const std::string& key);
    static nlohmann::json qz_read(const std::string& key, const nlohmann::json& defaultValue,
                                  ValueClass checkClass);
    static void qz_write(nlohmann::json value, const std::string& key);
};
