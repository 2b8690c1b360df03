// The user's preferred languages as language tags ("zh-Hans", "zh-Hant", "en-US"), taken from the locale
// settings of the session: the LANGUAGE list first, then the first of LC_ALL, LC_MESSAGES and LANG.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class PreferredLanguages {
public:
    using Environment = std::function<std::optional<std::string>(const char* name)>;

    // The process's own environment.
    static std::optional<std::string> processVariable(const char* name);

    // In order of preference, without repeats; "C" and "POSIX" name no language and are left out.
    static std::vector<std::string> fromEnvironment(const Environment& environment = processVariable);

    // A locale name ("zh_TW.UTF-8", "sr_RS@latin") or a tag ("zh-Hant-TW") as a tag; Chinese carries its
    // script ("zh-Hans", "zh-Hant") because the string tables are split by script. Empty for "C"/"POSIX".
    static std::string tagForLocale(std::string_view locale);
};

} // namespace platform
