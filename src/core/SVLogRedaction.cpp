/*
 * Replaces the values of secret-looking keys with a mask in URLs, JSON parameters and free text,
 * leaving the surrounding text readable. isSecretKey() makes the decision for all three. URLs and
 * free text share the scanner maskValues(), while JSON parameters are walked as a tree. Nothing is
 * kept between calls, and results are new copies.
 */
#include "core/SVLogRedaction.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

// Brings spellings of a key together: "App-Secret" and "app_secret" both become "appsecret". The
// cast is needed because std::tolower is undefined for negative char values.
std::string folded(std::string_view key) {
    std::string out;
    for (const char c : key)
        if (c != '_' && c != '-') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isKeyCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
}

bool isBlank(char c) {
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}

// Where a "key=value" value ends: at the next pair, a blank, a quote or a fragment.
std::size_t pairValueEnd(std::string_view text, std::size_t at) {
    // Semicolons and commas end a value too. If the value is empty, the start comes back
    // unchanged, which the caller takes as nothing to mask.
    while (at < text.size() && !isBlank(text[at]) &&
           std::string_view("&;#\"',").find(text[at]) == std::string_view::npos)
        ++at;
    return at;
}

// Where a JSON value ends: after its closing quote, or at the next separator for a bare value.
std::size_t memberValueEnd(std::string_view text, std::size_t at) {
    if (at < text.size() && text[at] == '"') {
        for (++at; at < text.size() && text[at] != '"'; ++at)
            if (text[at] == '\\') ++at;
        // An unclosed text or a final backslash can carry the position past the end; the limit
        // keeps it usable for substr().
        return std::min(at + 1, text.size());
    }
    while (at < text.size() && !isBlank(text[at]) &&
           std::string_view(",}]").find(text[at]) == std::string_view::npos)
        ++at;
    return at;
}

// Walks every run of key characters; a run followed by "=" ("key=value") or quoted and followed by ":"
// (a JSON member) has its value masked when the key is secret. With `pairsOnly` JSON members stay.
std::string maskValues(std::string_view text, bool pairsOnly) {
    std::string out;
    // Marks how far the input has been written out; text between it and the scan position is still
    // pending. In "token=abc&x=1" the value spans 6 to 9: "token=" and the mask are written,
    // copied becomes 9, and "&x=1" follows at the end.
    std::size_t copied = 0;
    std::size_t at = 0;
    while (at < text.size()) {
        if (!isKeyCharacter(text[at])) {
            ++at;
            continue;
        }
        const std::size_t keyStart = at;
        while (at < text.size() && isKeyCharacter(text[at]))
            ++at;
        const std::string_view key = text.substr(keyStart, at - keyStart);
        std::size_t valueStart = std::string_view::npos;
        std::size_t valueEnd = 0;
        bool quote = false;
        if (at < text.size() && text[at] == '=') {
            valueStart = at + 1;
            valueEnd = pairValueEnd(text, valueStart);
        } else if (!pairsOnly && keyStart > 0 && text[keyStart - 1] == '"' && at < text.size() &&
                   text[at] == '"') {
            std::size_t colon = at + 1;
            while (colon < text.size() && isBlank(text[colon]))
                ++colon;
            if (colon < text.size() && text[colon] == ':') {
                valueStart = colon + 1;
                while (valueStart < text.size() && isBlank(text[valueStart]))
                    ++valueStart;
                valueEnd = memberValueEnd(text, valueStart);
                quote = true;
            }
        }
        // Moves on from the end of the key, not of the value, so a pair inside a harmless value is
        // still seen: "next=token=abc" has its inner token masked.
        if (valueStart == std::string_view::npos || valueEnd <= valueStart ||
            !SVLogRedaction::isSecretKey(key))
            continue;
        out.append(text.substr(copied, valueStart - copied));
        // A member's mask is always quoted, because the replaced range includes the value's own
        // quotes and a bare number needs them for the result to stay JSON.
        out += quote ? "\"" + std::string(SVLogRedaction::kMask) + "\"" : std::string(SVLogRedaction::kMask);
        copied = at = valueEnd;
    }
    out.append(text.substr(copied));
    return out;
}

} // namespace

// Entries must be lower case without "_" or "-", since they are compared with the folded key.
// Short words such as "sign" match only as a whole, so "design" is not secret, while
// "access_token" matches through "token". The array sizes must equal the number of entries: a
// spare element in the second array would be an empty text, which is found in every key.
bool SVLogRedaction::isSecretKey(std::string_view key) {
    static constexpr std::array<std::string_view, 12> exact = {
        "password",  "passwd", "pwd",       "pass", "appkey",        "apikey",
        "appsecret", "sign",   "signature", "auth", "authorization", "ticket"};
    static constexpr std::array<std::string_view, 3> parts = {"token", "password", "secret"};
    const std::string name = folded(key);
    return std::find(exact.begin(), exact.end(), name) != exact.end() ||
           std::any_of(parts.begin(), parts.end(),
                       [&](std::string_view part) { return name.find(part) != std::string::npos; });
}

std::string SVLogRedaction::redactURL(std::string_view url) {
    // Only the query and the fragment carry parameters; the host and path are left as they are.
    const std::size_t start = std::min(url.find('?'), url.find('#'));
    if (start == std::string_view::npos) return std::string(url);
    return std::string(url.substr(0, start)) + maskValues(url.substr(start), true);
}

nlohmann::ordered_json SVLogRedaction::redactParameters(const nlohmann::ordered_json& parameters) {
    if (parameters.is_array()) {
        nlohmann::ordered_json out = nlohmann::ordered_json::array();
        for (const auto& item : parameters)
            out.push_back(redactParameters(item));
        return out;
    }
    // A plain value has no key of its own and is returned unchanged; the decision was made one
    // level up.
    if (!parameters.is_object()) return parameters;
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    for (const auto& [key, value] : parameters.items())
        out[key] = isSecretKey(key) ? nlohmann::ordered_json(kMask) : redactParameters(value);
    return out;
}

std::string SVLogRedaction::redactText(std::string_view text) {
    // Both forms are recognised here, so a line mixing pwd=x with {"sign":"y"} has both values
    // masked.
    return maskValues(text, false);
}
