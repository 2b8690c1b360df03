#include "core/HNLLocalizedString.h"

#include "General/QZKit/NSString+QZ.h"
#include "core/SVLanguageManager.h"
#include "platform/foundation/StringTables.h"
#include "support/LogCapture.h"
#include "support/TestContext.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

// A resources folder of its own: an English table, a broken Traditional Chinese one, no Japanese one.
class LookupTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string root = context.paths().temporary() + "/resources";
        write(root + "/strings/en.lproj/Localizable.strings", "\"确定\" = \"OK\";\n\"取消\" = \"Cancel\";\n");
        write(root + "/strings/de.lproj/Localizable.strings", "\"确定\" = \"OK (de)\";\n");
        write(root + "/strings/zh-Hant.lproj/Localizable.strings",
              "\"确定\" = \"確定\"\n\"取消\" = \"取消\";");
        write(root + "/strings/zh-Hans.lproj/Localizable.strings", "\"确定\" = \"确定\";\n");
        platform::PathRoots roots{context.paths().home(),      context.paths().documents(),
                                  context.paths().caches(),    context.paths().config(),
                                  context.paths().temporary(), root,
                                  context.paths().autostart(), context.paths().systemAutostart()};
        context.setService<platform::Paths>(std::make_unique<platform::Paths>(roots));
    }

    static void write(const std::string& path, const std::string& text) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::ofstream(path) << text;
    }
    void systemLanguages(std::vector<std::string> tags) {
        context.setShared<platform::StringTables>(std::make_unique<platform::StringTables>(std::move(tags)));
    }
    static void uiLanguage(std::uint64_t index) {
        SVLanguageManager::sharedInstance().setUiLanguageIndex(index);
    }

    platform::TestContext context;
    platform::LogCapture log;
};

} // namespace

TEST_F(LookupTest, SelectedUILanguage) {
    systemLanguages({"de-DE"});
    struct Case {
        std::uint64_t uiIndex;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {2, "确定", "OK"},       {2, "没有的", "没有的"}, // the table lacks the key
        {0, "确定", "确定"},                              // zh-Hans whatever the system's language
        {1, "确定", "确定"},                              // a broken table is no table
        {3, "确定", "确定"},                              // a missing folder
        {17, "确定", "OK (de)"},                          // past the table: the system's language
        {99, "取消", "取消"},                             // ... whose table lacks the key
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiIndex);
        uiLanguage(c.uiIndex);
        EXPECT_EQ(HNLLocalizedString::hnlAppLocalizedString(c.key), c.text);
    }
    ASSERT_EQ(log.lines.size(), 1u); // the broken table, once
    EXPECT_TRUE(log.contains("zh-Hant.lproj/Localizable.strings is dropped: line 2"));
    EXPECT_EQ(SVLanguageManager::sharedInstance().uiLanguageIndex(), 99u); // the lookup resets nothing
}

TEST_F(LookupTest, SystemLanguageChoosesAShippedTable) {
    struct Case {
        std::vector<std::string> system;
        const char* text;
    };
    const Case cases[] = {
        {{"de-AT"}, "OK (de)"}, {{"fr-FR", "de"}, "OK (de)"},         {{"fr-FR"}, "OK"}, {{}, "OK"},
        {{"zh-Hans"}, "确定"},  {{"ja-JP", "zh-Hans", "de"}, "确定"},
    };
    for (const auto& c : cases) {
        systemLanguages(c.system);
        uiLanguage(17);
        EXPECT_EQ(HNLLocalizedString::hnlAppLocalizedString("确定"), c.text)
            << testing::PrintToString(c.system);
    }
}

TEST_F(LookupTest, PreferredLanguageLookup) {
    struct Case {
        std::vector<std::string> system;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {{"zh-Hans"}, "确定", "确定"},
        {{"en-GB"}, "确定", "OK"},
        {{"en-GB"}, "没有的", "没有的"},
        // Other systems get English, even with a table of their own.
        {{"de-DE"}, "确定", "OK"},
        {{}, "取消", "Cancel"},
        {{"ja"}, "没有的", "没有的"},
    };
    for (const auto& c : cases) {
        systemLanguages(c.system);
        EXPECT_EQ(HNLLocalizedString::hnlLocalizedString(c.key), c.text) << testing::PrintToString(c.system);
    }
}

// The utility kit sits below the core services and finds the UI table through the platform's string
// tables; the language choice keeps that table current, from creation on and across relaunches.
TEST(HNLLocalizedString, TheKitFollowsTheChosenUILanguage) {
    platform::TestContext context;
    SVLanguageManager::sharedInstance();
    EXPECT_EQ(NSStringQZ::secondToStr(5), "5秒");
    SVLanguageManager::sharedInstance().setUiLanguageIndex(2);
    EXPECT_EQ(NSStringQZ::secondToStr(5), "5s");
    SVLanguageManager::sharedInstance().setUiLanguageIndex(1);
    EXPECT_EQ(NSStringQZ::secondToStr(65), "1分5秒");
    SVLanguageManager::sharedInstance().setUiLanguageIndex(2);
    context.relaunch();
    SVLanguageManager::sharedInstance().setAsrLanguageType(1);
    EXPECT_EQ(NSStringQZ::secondToStr(5), "5s");
}
