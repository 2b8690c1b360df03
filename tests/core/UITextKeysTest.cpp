// Every UI text the code writes must have its entry in the shipped string tables. The texts are collected
// from the sources themselves: each literal handed to the lookup, plus the tables of texts that reach it
// indirectly (the translator's language names), which the test reads through their own interface.
#include "core/SVLanguageManager.h"
#include "support/ShippedStrings.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <optional>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(SORVANE_RESOURCES_DIR) / ".." / "src";

// The text of the C++ string literal whose body starts at `start`, its escapes (\" \\ \n \t) read as
// the compiler reads them; nothing when the literal does not end.
std::optional<std::string> literalAt(const std::string& code, std::size_t start) {
    static const std::map<char, char> kEscapes{
        {'"', '"'}, {'\\', '\\'}, {'n', '\n'}, {'t', '\t'}, {'\'', '\''}};
    std::string text;
    for (auto at = start; at < code.size(); ++at) {
        if (code[at] == '"') return text;
        if (code[at] == '\\' && at + 1 < code.size() && kEscapes.count(code[at + 1]))
            text += kEscapes.at(code[++at]);
        else
            text += code[at];
    }
    return std::nullopt;
}

// The literal first arguments of the lookup in one source text: the UI text lookup of the core services
// and the string tables' own, which the layers below them use.
std::set<std::string> lookedUp(const std::string& code) {
    std::set<std::string> keys;
    for (const std::string call : {"hnlAppLocalizedString(\"", "localized(\""}) {
        for (auto at = code.find(call); at != std::string::npos; at = code.find(call, at + 1))
            if (auto key = literalAt(code, at + call.size())) keys.insert(*key);
    }
    return keys;
}

std::set<std::string> keysInCode() {
    std::set<std::string> keys;
    for (const auto& file : fs::recursive_directory_iterator(kSources)) {
        const auto extension = file.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream in(file.path());
        std::stringstream code;
        code << in.rdbuf();
        keys.merge(lookedUp(code.str()));
    }
    for (const auto& language : SVLanguageManager::translatorLanguages())
        keys.insert(language.nameKey);
    return keys;
}

} // namespace

TEST(UITextKeys, CollectorFindsLiteralsHandedToTheLookup) {
    EXPECT_EQ(lookedUp("a(HNLLocalizedString::hnlAppLocalizedString(\"简体\")); hnlAppLocalizedString(key);"
                       " hnlAppLocalizedString(\"DPI\") tables.localized(\"秒\")"),
              (std::set<std::string>{"DPI", "简体", "秒"}));
    // Escaped quotation marks and backslashes belong to the key; an unended literal gives none.
    EXPECT_EQ(lookedUp(R"(hnlAppLocalizedString("需要\"辅助\"鼠标\\键盘") localized("open)"),
              (std::set<std::string>{"需要\"辅助\"鼠标\\键盘"}));
}

TEST(UITextKeys, EveryKeyOfTheCodeIsInEveryTable) {
    const auto keys = keysInCode();
    // The collector sees the texts of the language manager, the key layout and the string kit.
    ASSERT_TRUE(keys.count("自动检测") && keys.count("DPI") && keys.count("秒") && keys.count("阿拉伯语"));
    for (const auto& language : SVLanguageManager::uiLanguages()) {
        SCOPED_TRACE(language.folder);
        const auto table = shippedTable(language.folder);
        ASSERT_TRUE(table);
        for (const auto& key : keys)
            EXPECT_TRUE(table->count(key)) << key;
        // The Simplified Chinese table is the keys themselves, but for keys that carry an old typo.
        const std::map<std::string, std::string> mended{{"找回秘密", "找回密码"}};
        if (std::string(language.folder) == "zh-Hans") {
            for (const auto& [key, text] : *table)
                EXPECT_EQ(mended.count(key) ? mended.at(key) : key, text);
        }
    }
}
