/*
 * Turns loosely typed JSON values into texts, switches and lists. A caller fetches a member with
 * field(), which answers null for whatever is absent, and hands it to a reader, which turns null
 * into the fallback, so no step in between has to check.
 */
#include "settings/SVModelInfoFields.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/TextNumber.h"

#include <algorithm>
#include <cctype>

namespace svmodelinfo {

namespace {

// Taken as unsigned char because std::tolower is undefined for negative values, which bytes
// outside ASCII may be.
std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool textFlag(const std::string& text) {
    const std::string word = lowered(text);
    if (word == "true" || word == "yes") return true;
    if (word == "false" || word == "no" || word == "nil" || word == "null") return false;
    // "0.5" counts as on; read as an integer it would be 0 and so off.
    if (text.find('.') != std::string::npos) return platform::doubleValue(text) != 0;
    return platform::integerValue(text) != 0;
}

} // namespace

std::string readText(const Json& value, const std::string& fallback) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return value.get<bool>() ? "1" : "0";
    if (value.is_number()) return value.dump();
    return fallback;
}

bool readFlag(const Json& value, bool fallback, std::string_view field) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return value.get<double>() != 0;
    if (value.is_string()) return textFlag(value.get<std::string>());
    if (!value.is_null())
        platform::Log::write("model info: " + std::string(field) + " is no switch value; taken as " +
                             (fallback ? "on" : "off"));
    return fallback;
}

const Json& field(const Json& object, const char* name) {
    // Static, so the returned reference stays valid. A found member lives in `object`, which must
    // outlive the reference.
    static const Json none;
    if (!object.is_object()) return none;
    const auto it = object.find(name);
    return it == object.end() ? none : *it;
}

std::vector<std::string> splitOnCommas(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        pieces.push_back(text.substr(start, comma - start));
    // The rest after the last comma, even when empty: "a,,b" gives "a", "", "b", and "a," gives
    // "a", "".
    pieces.push_back(text.substr(start));
    return pieces;
}

} // namespace svmodelinfo
