// Every UI text the code writes must have its entry in the shipped string tables. The texts are collected
// from the sources themselves: each string literal that holds Chinese is a key, apart from the display
// names of the built-in language entries, which are data shown as they are; so is any literal handed to
// the lookup directly.
#include "core/SVLanguageManager.h"
#include "platform/foundation/StringsFile.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path kSources = fs::path(SORVANE_RESOURCES_DIR) / ".." / "src";
const fs::path kStrings = fs::path(SORVANE_RESOURCES_DIR) / "strings";

bool holdsChinese(const std::string& text) {
    // The CJK blocks start at U+3400 (lead bytes E3 90 and up) and end at U+9FFF (E9 BF BF).
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const auto lead = static_cast<unsigned char>(text[i]), next = static_cast<unsigned char>(text[i + 1]);
        if ((lead == 0xE3 && next >= 0x90) || (lead >= 0xE4 && lead <= 0xE9)) return true;
    }
    return false;
}

// The string literals of one source file, comments and character literals skipped. Escapes stay as
// written, which is how the table files write them too for the texts we use.
std::vector<std::string> literals(const std::string& code) {
    std::vector<std::string> found;
    std::size_t i = 0;
    while (i < code.size()) {
        if (code.compare(i, 2, "//") == 0) {
            i = code.find('\n', i);
        } else if (code.compare(i, 2, "/*") == 0) {
            i = code.find("*/", i + 2);
            if (i != std::string::npos) i += 2;
        } else if (code.compare(i, 2, "R\"") == 0) {
            const auto open = code.find('(', i);
            const std::string close = ")" + code.substr(i + 2, open - i - 2) + "\"";
            const auto end = code.find(close, open);
            found.push_back(code.substr(open + 1, end - open - 1));
            i = end + close.size();
        } else if (code[i] == '"' || code[i] == '\'') {
            const char quote = code[i];
            std::string text;
            for (++i; i < code.size() && code[i] != quote; ++i) {
                if (code[i] == '\\') text += code[i++];
                text += code[i];
            }
            if (quote == '"') found.push_back(text);
            ++i;
        } else {
            ++i;
        }
        if (i == std::string::npos) break;
    }
    return found;
}

std::set<std::string> keysInCode() {
    std::set<std::string> data;
    for (const auto& entry : SVLanguageManager::builtInLanguageEntries())
        for (const auto& [key, value] : entry.items())
            data.insert(value.get<std::string>());
    std::set<std::string> keys;
    for (const auto& file : fs::recursive_directory_iterator(kSources)) {
        const auto extension = file.path().extension();
        if (extension != ".cpp" && extension != ".h") continue;
        std::ifstream in(file.path());
        std::stringstream code;
        code << in.rdbuf();
        for (const auto& text : literals(code.str()))
            if (holdsChinese(text) && !data.count(text)) keys.insert(text);
        // Texts without Chinese ("DPI") count when they go to the lookup directly.
        const std::string text = code.str();
        const std::string call = "hnlAppLocalizedString(\"";
        for (auto at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
            const auto start = at + call.size();
            keys.insert(text.substr(start, text.find('"', start) - start));
        }
    }
    // Some translator names ("韩语") are also built-in display names; the table says they are keys.
    for (const auto& language : SVLanguageManager::translatorLanguages())
        keys.insert(language.nameKey);
    return keys;
}

} // namespace

TEST(UITextKeys, CollectorFindsLiteralsOutsideComments) {
    const auto found = literals("a(\"简体\"); // \"注释\"\n/* \"块\" */ b('\"', \"x\\\"y\", R\"(原始)\");");
    EXPECT_EQ(found, (std::vector<std::string>{"简体", "x\\\"y", "原始"}));
    EXPECT_TRUE(holdsChinese("辅助设置"));
    EXPECT_FALSE(holdsChinese("DPI — ©"));
}

TEST(UITextKeys, EveryKeyOfTheCodeIsInEveryTable) {
    const auto keys = keysInCode();
    // The collector sees the texts of the language manager and of the string kit.
    ASSERT_TRUE(keys.count("自动检测") && keys.count("秒"));
    for (const auto& language : SVLanguageManager::uiLanguages()) {
        SCOPED_TRACE(language.folder);
        const auto table = platform::StringsFile::load(
            (kStrings / (std::string(language.folder) + ".lproj") / "Localizable.strings").string());
        ASSERT_TRUE(table);
        for (const auto& key : keys)
            EXPECT_TRUE(table->count(key)) << key;
        // The Simplified Chinese table is the keys themselves.
        if (std::string(language.folder) == "zh-Hans") {
            for (const auto& [key, text] : *table)
                EXPECT_EQ(key, text);
        }
    }
}
