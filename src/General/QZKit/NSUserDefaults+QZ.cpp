#include "General/QZKit/NSUserDefaults+QZ.h"
#include "platform/foundation/Context.h"

namespace {

platform::UserDefaults& defaults() {
    return platform::Context::current().userDefaults();
}

bool isOfClass(const nlohmann::json& value, NSUserDefaultsQZ::ValueClass valueClass) {
    switch (valueClass) {
    case NSUserDefaultsQZ::ValueClass::Text:
        return value.is_string();
    case NSUserDefaultsQZ::ValueClass::Number:
        return value.is_number() || value.is_boolean();
    case NSUserDefaultsQZ::ValueClass::List:
        return value.is_array();
    case NSUserDefaultsQZ::ValueClass::Dictionary:
        return value.is_object();
    }
    return false;
}

} // namespace

std::optional<nlohmann::json> NSUserDefaultsQZ::qz_read(const std::string& key) {
    return defaults().objectForKey(key);
}

nlohmann::json NSUserDefaultsQZ::qz_read(const std::string& key, const nlohmann::json& defaultValue,
                                         ValueClass checkClass) {
    if (auto stored = qz_read(key); stored && isOfClass(*stored, checkClass)) return *stored;
    qz_write(defaultValue, key);
    return defaultValue;
}

void NSUserDefaultsQZ::qz_write(nlohmann::json value, const std::string& key) {
    defaults().setObjectAndSynchronize(key, std::move(value));
}
