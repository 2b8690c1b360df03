// The lookup of UI texts: the code writes every text the user sees in Simplified Chinese and asks here for
// its translation in the selected UI language; a text without a translation shows as written.
#pragma once

#include <string>
#include <string_view>

class HNLLocalizedString {
public:
    HNLLocalizedString() = delete;

    // The translation of `key` in the selected UI language, or the key itself.
    static std::string hnlAppLocalizedString(std::string_view key);
};
