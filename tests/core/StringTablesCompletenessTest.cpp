// Every UI language's table holds exactly the keys of the English table, and each of its texts carries the
// same format placeholders and line breaks as the English text, so a lookup in any language finds its text
// and formats it with the same arguments.
#include "core/SVLanguageManager.h"
#include "support/ShippedStrings.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// The placeholders of a text in the order they appear: printf conversions (with their flags, width,
// precision and length, but without a position), "%%" and line breaks. When the text numbers its
// arguments ("%1$@") the order is free, so the list comes back sorted.
std::vector<std::string> placeholders(const std::string& text) {
    std::vector<std::string> found;
    bool positional = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\n') found.push_back("\\n");
        if (text[at] != '%') continue;
        std::size_t start = at + 1;
        const auto digitsEnd = text.find_first_not_of("0123456789", start);
        if (digitsEnd != std::string::npos && digitsEnd > start && text[digitsEnd] == '$') {
            positional = true;
            start = digitsEnd + 1;
        }
        const auto conversion = text.find_first_not_of("-+ #0123456789.hlqztjL", start);
        if (conversion == std::string::npos) break;
        found.push_back(text.substr(start, conversion + 1 - start));
        at = conversion;
    }
    if (positional) std::sort(found.begin(), found.end());
    return found;
}

// Texts that every language writes as English does: brand and product names, key names, units and bare
// numbering.
const std::set<std::string> kSameInEveryLanguage{"百度", "谷歌", "雅虎",    "DPI", "PPT",
                                                 "RGB",  "1.",   "Sorvane", "%"};

// Texts that one language writes as English does, each checked by hand: unit symbols, language names
// spelt alike (Filipino keeps most of them in English), loan words the language's software uses ("OK",
// "Software", "Firmware", "Internet", "File", "Password"). A new key whose text is still the English copy
// is not here, so it fails until someone translates it.
const std::map<std::string, std::set<std::string>> kSameAsEnglish{
    {"de",
     {"秒", "小时", "分", "菲律宾语", "南非荷兰语", "印地语", "白苗语", "马达加斯加语", "泰米尔语",
      "泰卢固语", "乌尔都语", "知道了", "确定", "软件设置", "智笔设置", "固件版本:", "版本", "电脑", "公网"}},
    {"es",
     {"秒", "小时", "分", "菲律宾语", "印地语", "克林贡语", "克林贡语（piqaD）", "泰米尔语", "泰卢固语",
      "乌尔都语", "软件设置", "固件版本:", "公网", "15分钟", "30分钟", "60分钟"}},
    {"fil",
     {"秒",
      "小时",
      "分",
      "阿拉伯语",
      "爱沙尼亚语",
      "保加利亚语",
      "波兰语",
      "丹麦语",
      "菲律宾语",
      "荷兰语",
      "捷克语",
      "瑞典语",
      "斯洛文尼亚语",
      "泰语",
      "匈牙利语",
      "越南语",
      "粤语",
      "罗马尼亚语",
      "南非荷兰语",
      "孟加拉语",
      "波斯尼亚语",
      "加泰罗尼亚语",
      "克罗地亚语",
      "斐济语",
      "海地克里奥尔语",
      "印地语",
      "白苗语",
      "冰岛语",
      "印度尼西亚语",
      "斯瓦希里语",
      "克林贡语",
      "克林贡语（piqaD）",
      "拉脱维亚语",
      "立陶宛语",
      "马达加斯加语",
      "马来语",
      "马耳他语",
      "挪威语",
      "波斯语",
      "克雷塔罗奥托米语",
      "萨摩亚语",
      "塞尔维亚语（西里尔文）",
      "塞尔维亚语（拉丁文）",
      "斯洛伐克语",
      "塔希提语",
      "泰米尔语",
      "泰卢固语",
      "汤加语",
      "土耳其语",
      "乌克兰语",
      "乌尔都语",
      "威尔士语",
      "尤卡坦玛雅语",
      "确定",
      "文件",
      "文件夹",
      "网页",
      "快捷键",
      "软件设置",
      "智笔设置",
      "密码",
      "硬激光",
      "放大镜",
      "固件版本:",
      "设备序列号:",
      "鼠标",
      "电脑",
      "公网",
      "升级设备固件",
      "升级接收器固件",
      "15分钟",
      "30分钟",
      "60分钟",
      "辅助功能",
      "屏幕录制",
      "输入监控"}},
    {"fr", {"秒",           "小时",     "分",         "菲律宾语", "南非荷兰语",
            "加泰罗尼亚语", "印地语",   "斯瓦希里语", "克林贡语", "克林贡语（piqaD）",
            "萨摩亚语",     "知道了",   "确定",       "类型",     "转写记录",
            "版本",         "模式选择", "公网",       "15分钟",   "30分钟",
            "60分钟",       "麦克风"}},
    {"id",
     {"菲律宾语", "泰语", "南非荷兰语", "印地语", "白苗语", "斯瓦希里语", "克林贡语", "克林贡语（piqaD）",
      "泰米尔语", "泰卢固语", "乌尔都语", "确定", "文件", "文件夹", "固件版本:", "模式选择", "鼠标", "公网"}},
    {"it", {"秒",         "小时",       "分",
            "粤语",       "南非荷兰语", "印地语",
            "斯瓦希里语", "克林贡语",   "克林贡语（piqaD）",
            "马耳他语",   "泰米尔语",   "泰卢固语",
            "乌尔都语",   "知道了",     "确定",
            "文件",       "软件设置",   "昵称",
            "密码",       "固件版本:",  "鼠标",
            "电脑",       "公网",       "15分钟",
            "30分钟",     "60分钟"}},
    {"ja", {"知道了", "确定"}},
    {"ms",
     {"秒",
      "分",
      "捷克语",
      "泰语",
      "希腊语",
      "南非荷兰语",
      "印地语",
      "白苗语",
      "斯瓦希里语",
      "克林贡语",
      "克林贡语（piqaD）",
      "斯洛伐克语",
      "泰米尔语",
      "泰卢固语",
      "乌尔都语",
      "确定",
      "文件夹",
      "画笔",
      "公网",
      "15分钟",
      "30分钟",
      "60分钟"}},
    {"tr", {"固件版本:"}},
    {"vi", {"确定", "固件版本:", "公网"}},
};

bool readsAsEnglishOnPurpose(const std::string& language, const std::string& key) {
    if (kSameInEveryLanguage.count(key)) return true;
    const auto known = kSameAsEnglish.find(language);
    return known != kSameAsEnglish.end() && known->second.count(key);
}

// Whether a UTF-8 text holds a CJK unified ideograph (U+4E00 to U+9FFF: lead byte E4 with a second byte
// from B8, or lead bytes E5 to E9), the trace of a Chinese key copied into a table that writes no Han.
bool holdsHan(const std::string& text) {
    for (std::size_t at = 0; at + 1 < text.size(); ++at) {
        const auto lead = static_cast<unsigned char>(text[at]);
        const auto next = static_cast<unsigned char>(text[at + 1]);
        if ((lead == 0xE4 && next >= 0xB8) || (lead >= 0xE5 && lead <= 0xE9)) return true;
    }
    return false;
}

// The languages whose tables are translations of the English one: all but the two Chinese tables and
// English itself.
std::vector<std::string> translatedLanguages() {
    std::vector<std::string> folders;
    for (const auto& language : SVLanguageManager::uiLanguages()) {
        const std::string folder = language.folder;
        if (folder != "zh-Hans" && folder != "zh-Hant" && folder != "en") folders.push_back(folder);
    }
    return folders;
}

} // namespace

TEST(StringTablesCompleteness, PlaceholdersAreReadWithTheirKindAndOrder) {
    using List = std::vector<std::string>;
    EXPECT_EQ(placeholders("%@ has %ld of %d, %.2f%%\nend"), (List{"@", "ld", "d", ".2f", "%", "\\n"}));
    EXPECT_EQ(placeholders("%2$d then %1$@"), (List{"@", "d"}));
    EXPECT_EQ(placeholders("100 percent"), List{});
}

TEST(StringTablesCompleteness, EveryTableHasTheEnglishKeysAndPlaceholders) {
    const auto englishTable = shippedTable("en");
    ASSERT_TRUE(englishTable);
    const auto& english = *englishTable;
    ASSERT_GT(english.size(), 100u);
    for (const auto& language : SVLanguageManager::uiLanguages()) {
        SCOPED_TRACE(language.folder);
        const auto loaded = shippedTable(language.folder);
        ASSERT_TRUE(loaded);
        const auto& table = *loaded;
        for (const auto& [key, text] : english) {
            const auto entry = table.find(key);
            if (entry == table.end()) {
                ADD_FAILURE() << "missing key " << key;
                continue;
            }
            EXPECT_EQ(placeholders(entry->second), placeholders(text)) << key << " = " << entry->second;
        }
        for (const auto& [key, text] : table)
            EXPECT_TRUE(english.count(key)) << "extra key " << key;
    }
}

TEST(StringTablesCompleteness, HanIsFoundOnlyInChineseScriptCharacters) {
    EXPECT_TRUE(holdsHan("一"));  // U+4E00
    EXPECT_TRUE(holdsHan("a龥")); // U+9FA5
    EXPECT_FALSE(holdsHan("ア（）한국어 Ελληνικά"));
}

TEST(StringTablesCompleteness, EveryTextIsTranslatedUnlessItReadsTheSameOnPurpose) {
    const auto english = shippedTable("en");
    ASSERT_TRUE(english);
    const auto languages = translatedLanguages();
    ASSERT_EQ(languages.size(), 14u);
    for (const auto& language : languages) {
        SCOPED_TRACE(language);
        const auto table = shippedTable(language);
        ASSERT_TRUE(table);
        for (const auto& [key, text] : *table) {
            const auto source = english->find(key);
            if (source == english->end()) continue;
            const bool same = text == source->second;
            EXPECT_EQ(same, readsAsEnglishOnPurpose(language, key))
                << (same ? "still English: " : "listed as English but translated: ") << key << " = " << text;
            EXPECT_TRUE(language == "ja" || !holdsHan(text)) << "Chinese left in: " << key << " = " << text;
        }
    }
}
