// The lookup of UI texts: the code writes every text the user sees in Simplified Chinese and asks here for
// its translation in the selected UI language; a text without a translation shows as written.
#pragma once

#include <string>
#include <string_view>

class HNLLocalizedString {
public:
    HNLLocalizedString() = delete;

    // The translation of `key` in the selected UI language, or the key itself. An index past the 17
    // languages follows the system's preferred language instead.
    static std::string hnlAppLocalizedString(std::string_view key);

    // The translation of `key` in the system's preferred language: Chinese and English systems get their
    // own table, every other system the English one.
    static std::string hnlLocalizedString(std::string_view key);
};
