// The per-user settings store: values by key, read from memory, with the conversions settings code relies
// on (a stored text "1" reads as true and as 1, anything unconvertible as false and 0). Backends decide how
// synchronize() persists the whole set.
#pragma once

#include <cstdint>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace platform {

class UserDefaults {
public:
    virtual ~UserDefaults() = default;

    std::optional<nlohmann::json> objectForKey(const std::string& key) const;
    bool hasKey(const std::string& key) const { return objectForKey(key).has_value(); }
    bool boolForKey(const std::string& key) const;
    std::int64_t integerForKey(const std::string& key) const;
    double doubleForKey(const std::string& key) const;
    // Texts as stored; numbers and booleans as their decimal text; anything else has no text.
    std::optional<std::string> stringForKey(const std::string& key) const;

    // A JSON null removes the key. A key or value holding text that is not UTF-8 is refused with a log
    // line: nothing changes and false comes back.
    bool setObject(const std::string& key, nlohmann::json value);
    void setBool(const std::string& key, bool value) { setObject(key, value); }
    void setInteger(const std::string& key, std::int64_t value) { setObject(key, value); }
    void setDouble(const std::string& key, double value) { setObject(key, value); }
    void setString(const std::string& key, const std::string& value) { setObject(key, value); }
    void removeObjectForKey(const std::string& key) { setObject(key, nullptr); }

    // Sets the value and writes everything out at once, as settings that must survive a crash need.
    void setObjectAndSynchronize(const std::string& key, nlohmann::json value) {
        setObject(key, std::move(value));
        synchronize();
    }
    // Writes the current values out; returns whether the backend took them.
    bool synchronize();

    // Every value, for backends and diagnostics.
    nlohmann::json snapshot() const;

    // Values read for keys that hold none of their own; they are never written out, so a later release can
    // change a default the user has not touched.
    void registerDefaults(const nlohmann::json& defaults);

protected:
    UserDefaults() = default;
    explicit UserDefaults(nlohmann::json initial);
    virtual void didSet(const std::string& key) { (void)key; }
    virtual bool persist(const nlohmann::json& all) = 0;

private:
    mutable std::mutex mutex_;
    nlohmann::json values_ = nlohmann::json::object();
    nlohmann::json registered_ = nlohmann::json::object();
};

} // namespace platform
