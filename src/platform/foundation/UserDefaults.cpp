#include "platform/foundation/UserDefaults.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/TextNumber.h"

#include <cmath>
#include <limits>

namespace platform {

namespace {

std::int64_t saturatingInteger(double value) {
    if (std::isnan(value)) return 0;
    if (value >= 9.2e18) return std::numeric_limits<std::int64_t>::max();
    if (value <= -9.2e18) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

// Settings are written as JSON text, which holds UTF-8 only. A value that cannot be written must never get
// in: held in memory, it would make every later flush fail and lose every later change with it.
bool isWritable(const nlohmann::json& value) {
    try {
        (void)value.dump();
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

} // namespace

UserDefaults::UserDefaults(nlohmann::json initial) {
    if (initial.is_object()) values_ = std::move(initial);
}

std::optional<nlohmann::json> UserDefaults::objectForKey(const std::string& key) const {
    std::lock_guard lock(mutex_);
    if (auto it = values_.find(key); it != values_.end()) return *it;
    if (auto it = registered_.find(key); it != registered_.end()) return *it;
    return std::nullopt;
}

bool UserDefaults::boolForKey(const std::string& key) const {
    auto v = objectForKey(key);
    if (!v) return false;
    if (v->is_boolean()) return v->get<bool>();
    if (v->is_number_integer()) return v->get<std::int64_t>() != 0;
    if (v->is_number_unsigned()) return v->get<std::uint64_t>() != 0;
    if (v->is_number_float()) return v->get<double>() != 0.0;
    if (v->is_string()) return boolValue(v->get_ref<const std::string&>());
    return false;
}

std::int64_t UserDefaults::integerForKey(const std::string& key) const {
    auto v = objectForKey(key);
    if (!v) return 0;
    if (v->is_boolean()) return v->get<bool>() ? 1 : 0;
    if (v->is_number_integer()) return v->get<std::int64_t>();
    if (v->is_number_unsigned()) {
        const auto u = v->get<std::uint64_t>();
        return u > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                   ? std::numeric_limits<std::int64_t>::max()
                   : static_cast<std::int64_t>(u);
    }
    if (v->is_number_float()) return saturatingInteger(v->get<double>());
    if (v->is_string()) return integerValue(v->get_ref<const std::string&>());
    return 0;
}

double UserDefaults::doubleForKey(const std::string& key) const {
    auto v = objectForKey(key);
    if (!v) return 0.0;
    if (v->is_boolean()) return v->get<bool>() ? 1.0 : 0.0;
    if (v->is_number()) return v->get<double>();
    if (v->is_string()) return doubleValue(v->get_ref<const std::string&>());
    return 0.0;
}

std::optional<std::string> UserDefaults::stringForKey(const std::string& key) const {
    auto v = objectForKey(key);
    if (!v) return std::nullopt;
    if (v->is_string()) return v->get<std::string>();
    if (v->is_boolean()) return std::string(v->get<bool>() ? "1" : "0");
    if (v->is_number()) return v->dump();
    return std::nullopt;
}

bool UserDefaults::setObject(const std::string& key, nlohmann::json value) {
    if (!isWritable(key)) {
        Log::write("settings: a key that is not UTF-8 text was refused");
        return false;
    }
    if (!isWritable(value)) {
        Log::write("settings: the value for \"" + key +
                   "\" is not UTF-8 text; it was refused, the stored one stays");
        return false;
    }
    {
        std::lock_guard lock(mutex_);
        if (value.is_null())
            values_.erase(key);
        else
            values_[key] = std::move(value);
    }
    didSet(key);
    return true;
}

bool UserDefaults::synchronize() {
    return persist(snapshot());
}

void UserDefaults::registerDefaults(const nlohmann::json& defaults) {
    if (!defaults.is_object()) return;
    std::lock_guard lock(mutex_);
    for (const auto& [key, value] : defaults.items())
        registered_[key] = value;
}

nlohmann::json UserDefaults::snapshot() const {
    std::lock_guard lock(mutex_);
    return values_;
}

} // namespace platform
