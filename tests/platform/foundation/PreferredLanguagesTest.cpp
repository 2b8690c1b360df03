/*
 * Checks the conversion of POSIX locale names to language tags, then the choice of variables that
 * yields the ordered list of tags. The environment comes in through a lookup function, so the
 * tests never touch the process's real variables.
 */
#include "platform/foundation/PreferredLanguages.h"

#include <gtest/gtest.h>
#include <map>

using platform::PreferredLanguages;

// Chinese is reduced to its script: one written in the name wins, so "zh-Hant-CN" stays zh-Hant;
// otherwise the region decides, and bare "zh" is simplified. Elsewhere the region stays, the
// encoding goes, and "@latin" becomes a script subtag.
TEST(PreferredLanguages, LocaleNamesBecomeTags) {
    const std::pair<const char*, const char*> cases[] = {
        {"zh_CN.UTF-8", "zh-Hans"},
        {"zh_SG", "zh-Hans"},
        {"zh", "zh-Hans"},
        {"zh_TW.UTF-8", "zh-Hant"},
        {"zh_HK.Big5", "zh-Hant"},
        {"zh_MO", "zh-Hant"},
        {"zh-Hant-CN", "zh-Hant"},
        {"zh-Hans-TW", "zh-Hans"},
        {"en_US.UTF-8", "en-US"},
        {"en", "en"},
        {"de_AT@euro", "de-AT"},
        {"sr_RS@latin", "sr-Latn-RS"},
        {"fil_PH", "fil-PH"},
        {"C", ""},
        {"C.UTF-8", ""},
        {"POSIX", ""},
        {"", ""},
        {"1234", ""},
    };
    for (const auto& [locale, tag] : cases)
        EXPECT_EQ(PreferredLanguages::tagForLocale(locale), tag) << locale;
}

// LC_ALL comes before LC_MESSAGES, and that before LANG; an empty value counts as unset. In the
// LANGUAGE list, zh_CN and zh both give zh-Hans, which is kept once.
TEST(PreferredLanguages, EnvironmentOrder) {
    using Env = std::map<std::string, std::string>;
    struct Case {
        Env env;
        std::vector<std::string> tags;
    };
    const Case cases[] = {
        {{{"LANG", "zh_TW.UTF-8"}}, {"zh-Hant"}},
        {{{"LANG", "de_DE.UTF-8"}, {"LC_MESSAGES", "fr_FR.UTF-8"}}, {"fr-FR"}},
        {{{"LANG", "de_DE"}, {"LC_MESSAGES", "fr_FR"}, {"LC_ALL", "ja_JP"}}, {"ja-JP"}},
        {{{"LANG", "en_US.UTF-8"}, {"LANGUAGE", "zh_CN:zh:en_US"}}, {"zh-Hans", "en-US"}},
        // gettext ignores LANGUAGE under the C locale.
        {{{"LANG", "C.UTF-8"}, {"LANGUAGE", "de"}}, {}},
        {{{"LC_ALL", ""}, {"LANG", "ko_KR"}}, {"ko-KR"}},
        {{}, {}},
    };
    for (const auto& c : cases) {
        auto lookup = [&](const char* name) -> std::optional<std::string> {
            auto it = c.env.find(name);
            // Keeps an unset variable distinct from one set to empty text.
            if (it == c.env.end()) return std::nullopt;
            return it->second;
        };
        EXPECT_EQ(PreferredLanguages::fromEnvironment(lookup), c.tags);
    }
}
