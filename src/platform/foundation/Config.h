// Deployment settings: the server addresses and the built-in service keys, shipped in
// resources/config/deployment.json with their values, so no key lives in the code.
#pragma once

#include <map>
#include <string>

namespace platform {

class Config {
public:
    Config() = default;
    explicit Config(std::map<std::string, std::string> values) : values_(std::move(values)) {}

    // Reads a JSON object of texts; a missing or broken file gives an empty configuration and a log line.
    static Config load(const std::string& path);

    // The value, or an empty text (with one log line per key) when the deployment has none.
    std::string value(const std::string& key) const;
    bool has(const std::string& key) const { return values_.count(key) != 0; }
    void set(const std::string& key, std::string value) { values_[key] = std::move(value); }

private:
    std::map<std::string, std::string> values_;
};

} // namespace platform
