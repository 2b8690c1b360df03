#include "platform/foundation/PreferredLanguages.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace platform {

namespace {

std::vector<std::string> split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= text.size()) {
        const auto end = std::min(text.find(separator, start), text.size());
        parts.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

std::string lower(std::string text) {
    for (auto& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

std::string upper(std::string text) {
    for (auto& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool allLetters(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isalpha(c); });
}

} // namespace

std::optional<std::string> PreferredLanguages::processVariable(const char* name) {
    const char* value = std::getenv(name);
    if (!value) return std::nullopt;
    return std::string(value);
}

std::string PreferredLanguages::tagForLocale(std::string_view locale) {
    std::string modifier;
    if (const auto at = locale.find('@'); at != std::string_view::npos) {
        modifier = lower(std::string(locale.substr(at + 1)));
        locale = locale.substr(0, at);
    }
    locale = locale.substr(0, locale.find('.'));
    std::string name(locale);
    std::replace(name.begin(), name.end(), '_', '-');
    auto parts = split(name, '-');
    const std::string language = lower(parts.front());
    if (language.size() < 2 || language.size() > 3 || !allLetters(language)) return {};

    std::string script = modifier == "latin" ? "Latn" : modifier == "cyrillic" ? "Cyrl" : "";
    std::string region;
    for (std::size_t i = 1; i < parts.size(); ++i) {
        if (parts[i].size() == 4 && allLetters(parts[i]))
            script = upper(parts[i].substr(0, 1)) + lower(parts[i].substr(1));
        else if (parts[i].size() == 2 || parts[i].size() == 3)
            region = upper(parts[i]);
    }
    if (language == "zh") {
        // Taiwan, Hong Kong and Macao write Traditional Chinese; everywhere else Simplified.
        if (script.empty()) script = region == "TW" || region == "HK" || region == "MO" ? "Hant" : "Hans";
        return "zh-" + script;
    }
    std::string tag = language;
    if (!script.empty()) tag += "-" + script;
    if (!region.empty()) tag += "-" + region;
    return tag;
}

// gettext's order: LANGUAGE lists the choices, unless the locale itself is "C"; the locale is the first
// set variable of LC_ALL, LC_MESSAGES and LANG.
std::vector<std::string> PreferredLanguages::fromEnvironment(const Environment& environment) {
    std::string locale;
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (auto value = environment(name); value && !value->empty()) {
            locale = *value;
            break;
        }
    }
    std::vector<std::string> candidates;
    if (const std::string base = locale.substr(0, locale.find('.')); base != "C" && base != "POSIX") {
        if (auto list = environment("LANGUAGE"))
            for (auto& entry : split(*list, ':'))
                candidates.push_back(entry);
    }
    candidates.push_back(locale);

    std::vector<std::string> tags;
    for (const auto& candidate : candidates) {
        const std::string tag = tagForLocale(candidate);
        if (tag.empty() || std::find(tags.begin(), tags.end(), tag) != tags.end()) continue;
        tags.push_back(tag);
    }
    return tags;
}

} // namespace platform
