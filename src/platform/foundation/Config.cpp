#include "platform/foundation/Config.h"

#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Log.h"

#include <mutex>
#include <nlohmann/json.hpp>
#include <set>

namespace platform {

Config Config::load(const std::string& path) {
    bool ok = false;
    const std::string text = readWholeFile(path, ok);
    if (!ok) {
        Log::write("deployment settings " + path + " are missing");
        return Config();
    }
    auto json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        Log::write("deployment settings " + path + " are not a JSON object");
        return Config();
    }
    std::map<std::string, std::string> values;
    for (const auto& [key, v] : json.items()) {
        if (v.is_string())
            values[key] = v.get<std::string>();
        else if (!v.is_null())
            values[key] = v.dump();
    }
    return Config(std::move(values));
}

std::string Config::value(const std::string& key) const {
    auto it = values_.find(key);
    if (it != values_.end()) return it->second;
    static std::mutex mutex;
    static std::set<std::string> reported;
    std::lock_guard lock(mutex);
    if (reported.insert(key).second) Log::write("deployment setting " + key + " is not configured");
    return {};
}

} // namespace platform
