/*
 * Checks how the language manager turns indexes and language lists into codes, display names and
 * batch sizes, and what it stores on the way. Tests create a TestContext, some with stored values
 * already in it, and then work on the shared manager. A relaunch keeps the stored defaults and
 * drops what was just held in memory, which tells the two apart. Write and flush counts show when
 * a setter reaches the store.
 */
#include "core/SVLanguageManager.h"

#include "core/SVUserInfoData.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

using nlohmann::json;
using nlohmann::ordered_json;
using Names = std::vector<std::string>;

namespace {

// Tests ask for the instance again after relaunch() instead of reusing a reference taken before
// it.
SVLanguageManager& languages() {
    return SVLanguageManager::sharedInstance();
}

// Builds entries whose names reveal the field they came from: JA_JP gets "名JA_JP" as name and
// "NJA_JP" as nameEn.
ordered_json serverList(std::initializer_list<const char*> codes) {
    ordered_json list = ordered_json::array();
    for (const char* code : codes)
        list.push_back(
            {{"code", code}, {"name", std::string("名") + code}, {"nameEn", std::string("N") + code}});
    return list;
}

} // namespace

TEST(SVLanguageManager, CleanInstallationCodes) {
    struct Case {
        std::int64_t asrType;
        const char* voiceTarget;
    };
    // The recognition type changes just the voice target here; the other defaults are the same for
    // both values. Each pass has its own context, so nothing set for type 1 is left for type 0.
    for (const Case c : {Case{1, "ZH_SC"}, Case{0, "ZH_CN"}}) {
        SCOPED_TRACE(c.asrType);
        platform::TestContext context;
        auto& m = languages();
        m.setAsrLanguageType(c.asrType);
        EXPECT_EQ(m.readAudioLanguageCode(), "ZH_CN");
        EXPECT_EQ(m.readToLanguageCode(), c.voiceTarget);
        EXPECT_EQ(m.readToScreenshotsTranslateLanguageCode(), "KO_KR");
        EXPECT_EQ(m.readFromHyperTranslateLanguageCode(), "auto");
        EXPECT_EQ(m.readToHyperTranslateLanguageCode(), "ZH_CN");
        EXPECT_EQ(m.readToScreenshotsTranslateFromLanguageCode(), "ZH_CN");
        EXPECT_EQ(m.readUILanguageCode(), "ZH_CN");
        // 1280 is the size used whenever the chosen entry gives none that is usable.
        EXPECT_EQ(m.adpcmBatchSize(), 1280u);
        // Reading writes nothing: the built-in lists are held, not stored.
        EXPECT_EQ(context.defaults.writeCount(), 0);
    }
}

TEST(SVLanguageManager, IndexesWaitForTheRecognitionType) {
    platform::TestContext context(
        json{{"uiLanguageIndexKey", 2}, {"audioLanguageIndexKey", 5}, {"toLanguageIndexKey", 1}});
    auto& m = languages();
    // The stored 2 and 1 are there already, but the indexes read 0 until a recognition type is
    // set.
    EXPECT_EQ(m.uiLanguageIndex(), 0u);
    EXPECT_EQ(m.toLanguageIndex(), 0u);
    m.setAsrLanguageType(1);
    EXPECT_EQ(m.asrLanguageType(), 1);
    EXPECT_EQ(m.uiLanguageIndex(), 2u);
    // Entry 5 of the built-in list is EN_US and entry 1 is KO_KR. The UI code below comes from
    // another table, where index 2 is EN_US.
    EXPECT_EQ(m.readAudioLanguageCode(), "EN_US");
    EXPECT_EQ(m.readToLanguageCode(), "KO_KR");
    EXPECT_EQ(m.readUILanguageCode(), "EN_US");
}

TEST(SVLanguageManager, OutOfRangeDictationIndexReadsZeroButStaysStored) {
    platform::TestContext context(json{{"audioLanguageIndexKey", 5}});
    auto& m = languages();
    m.setAsrLanguageType(1);
    // The stored 5 fits the six built-in entries but not these three. The getter then answers 0
    // and leaves the store alone, so reading does not destroy the user's choice.
    m.setAudioLanguageArr(serverList({"EN_US", "JA_JP", "DE_DE"}));
    EXPECT_EQ(m.audioLanguageIndex(), 0u);
    EXPECT_EQ(m.readAudioLanguageCode(), "EN_US");
    EXPECT_EQ(context.defaults.integerForKey("audioLanguageIndexKey"), 5);
}

TEST(SVLanguageManager, SelectionsPastTheirListsAnswerTheFirstChineseCode) {
    // Each selection misses its list: 9 and 6 lie beyond six entries, 7 beyond the seven sources
    // of word input, 1 points into a source list that is still empty, and -1 is negative. All of
    // them answer ZH_CN, not an empty code.
    platform::TestContext context(json{{"toLanguageIndexKey", 9},
                                       {"SV_From_Word_Input_Key", 7},
                                       {"SV_Word_Input_Key", 6},
                                       {"SV_ScreenshotsFromTag_Key", 1},
                                       {"SV_ScreenshotsTag_Key", -1}});
    auto& m = languages();
    m.setAsrLanguageType(1);
    EXPECT_EQ(m.readToLanguageCode(), "ZH_CN");
    EXPECT_EQ(m.readFromHyperTranslateLanguageCode(), "ZH_CN");
    EXPECT_EQ(m.readToHyperTranslateLanguageCode(), "ZH_CN");
    EXPECT_EQ(m.readToScreenshotsTranslateFromLanguageCode(), "ZH_CN");
    EXPECT_EQ(m.readToScreenshotsTranslateLanguageCode(), "ZH_CN");
    // The word input sources start with automatic detection, which moves the built-in languages up
    // by one. Tag 6 is therefore the last valid one and means built-in entry 5, EN_US.
    m.setFromWordInputTag(6);
    EXPECT_EQ(m.readFromHyperTranslateLanguageCode(), "EN_US");
}

TEST(SVLanguageManager, EmptyServerListFallsBackToTheStoredListThenTheBuiltInOne) {
    platform::TestContext context;
    languages().setAudioLanguageArr(serverList({"JA_JP", "DE_DE"}));
    EXPECT_EQ(context.defaults.flushCount(), 1);

    context.relaunch();
    auto& m = languages();
    m.setAsrLanguageType(1);
    EXPECT_EQ(m.readAudioLanguageCode(), "JA_JP");
    // An empty list from the server does not wipe the known languages; the list stored before the
    // relaunch stays in use.
    m.setAudioLanguageArr(ordered_json::array());
    EXPECT_EQ(m.audioLanguageArr(), serverList({"JA_JP", "DE_DE"}));

    context.relaunch();
    // With the stored list gone as well, the built-in entries are what is left. They are not
    // written back, so the key stays absent.
    context.defaults.removeObjectForKey("audioLanguageArrKey");
    languages().setAudioLanguageArr(ordered_json::array());
    EXPECT_EQ(languages().audioLanguageArr(), SVLanguageManager::builtInLanguageEntries());
    EXPECT_FALSE(context.defaults.hasKey("audioLanguageArrKey"));
}

TEST(SVLanguageManager, ServerListsKeepEveryValueAcrossLaunches) {
    platform::TestContext context;
    // Nulls, missing members, nested values and members the manager has no use for must all come
    // back unchanged, hence the comparison of whole lists after the relaunch.
    const ordered_json list = ordered_json::parse(R"([
        {"code": "EN_US", "name": "英语", "nameTw": null, "formatSize": {"adpcm": 2560, "pcm": null}, "extra": [1, {"x": true}]},
        {"code": "JA_JP", "name": "日语", "formatSize": {"adpcm": "640"}}
    ])");
    languages().setAudioLanguageArr(list);
    languages().setToLanguageArr(list);
    EXPECT_EQ(context.defaults.writeCount("audioLanguageArrKey"), 1);
    languages().setToLanguageArr(list);
    EXPECT_EQ(context.defaults.writeCount("toLanguageArrKey"), 2); // stored on every call

    context.relaunch();
    auto& m = languages();
    m.setAsrLanguageType(1);
    EXPECT_EQ(m.audioLanguageArr(), list);
    EXPECT_EQ(m.toLanguageArr(), list);
    // No separate list was set for word input: it follows the one given to setToLanguageArr.
    EXPECT_EQ(m.hyperTranslateLanguageArray(), list);
    // A batch size may be a number or digits in a string: entry 0 gives 2560, entry 1 gives "640"
    // and reads as 640.
    EXPECT_EQ(m.adpcmBatchSize(), 2560u);
    m.setAudioLanguageIndex(1);
    EXPECT_EQ(m.adpcmBatchSize(), 640u);
}

TEST(SVLanguageManager, MalformedListsAreDropped) {
    struct Case {
        json stored;
        ordered_json expectedList;
    };
    // The first three values are text that is not JSON, JSON text holding an object, and a number.
    // None yields an array, so the built-in entries take over.
    const Case cases[] = {
        {"not json", SVLanguageManager::builtInLanguageEntries()},
        {R"({"code": "EN_US"})", SVLanguageManager::builtInLanguageEntries()},
        {42, SVLanguageManager::builtInLanguageEntries()},
        // A list an older build stored as a plain array still reads.
        {json::array({{{"code", "DE_DE"}}}), ordered_json::array({{{"code", "DE_DE"}}})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.dump());
        platform::TestContext context(json{{"audioLanguageArrKey", c.stored}});
        EXPECT_EQ(languages().audioLanguageArr(), c.expectedList);
    }
}

TEST(SVLanguageManager, EntriesOfTheWrongShapeNeverBreakNamesOrCodes) {
    platform::TestContext context;
    auto& m = languages();
    m.setAsrLanguageType(1);
    // Index 2 makes English the UI language, so names are looked up in nameEn first.
    m.setUiLanguageIndex(2);
    m.setToLanguageArr(ordered_json::parse(R"([
        7, null, {"code": 5, "name": ["x"], "nameEn": 3}, {"code": null, "nameEn": ""}, {"name": "名"},
        {"code": "FR_FR", "formatSize": "x"}
    ])"));
    // Every entry yields exactly one name, even the 7 and the null, so that positions in the name
    // list still match indexes in the language list. The number 3 becomes "3", and the entry with
    // just a Chinese name falls back to it.
    EXPECT_EQ(m.readToLanguageNameList(), (Names{"", "", "3", "", "名", ""}));
    // An index inside the list whose entry has no code answers an empty string, unlike an index
    // past the list, which answers ZH_CN. A numeric code is turned into text.
    const std::pair<std::uint64_t, const char*> codes[] = {{0, ""}, {1, ""}, {2, "5"},
                                                           {3, ""}, {4, ""}, {5, "FR_FR"}};
    for (const auto& [index, code] : codes) {
        m.setToLanguageIndex(index);
        EXPECT_EQ(m.readToLanguageCode(), code) << index;
    }
    // Text without digits, zero, a negative number and an entry that is no object all lead to the
    // default of 1280, so a batch is never empty or negative in size.
    const auto odd = ordered_json::parse(
        R"([{"code": "X", "formatSize": {"adpcm": "abc"}}, {"formatSize": {"adpcm": 0}}, {"formatSize": {"adpcm": -4}}, 3])");
    m.setAudioLanguageArr(odd);
    for (std::uint64_t index = 0; index < 4; ++index) {
        m.setAudioLanguageIndex(index);
        EXPECT_EQ(m.adpcmBatchSize(), 1280u) << index;
    }
    // Something other than a list is no list: the one stored before stays.
    m.setAudioLanguageArr(json("not a list"));
    EXPECT_EQ(m.audioLanguageArr(), odd);
}

TEST(SVLanguageManager, NameListsFollowTheUILanguage) {
    const Names english = {"Chinese (Simplified)", "Korean",
                           "Chinese (Taiwan)",     "Sichuan Dialect (Sichuan, China)",
                           "Cantonese (China)",    "English (United States)"};
    const Names chinese = {"中文简体", "韩语", "中文繁体", "四川话", "粤语", "英语（美国）"};
    const Names traditional = {"中文簡體", "韓語", "中文繁體", "四川話", "粵語", "英語（美國）"};
    struct Case {
        std::uint64_t uiIndex;
        Names names;
    };
    // Vietnamese (4), German (7) and past the table (30, counted as Malay) have no names in the built-in
    // entries: their UI tables name the languages.
    const Names vietnamese = {"Tiếng Trung (Giản thể)", "Tiếng Hàn",        "Tiếng Trung (Phồn thể)",
                              "Tiếng Tứ Xuyên",         "Tiếng Quảng Đông", "Tiếng Anh (Mỹ)"};
    const Names german = {"Chinesisch (vereinfacht)", "Koreanisch",   "Chinesisch (traditionell)",
                          "Sichuan-Dialekt",          "Kantonesisch", "Englisch (USA)"};
    const Names malay = {"Cina (Ringkas)", "Korea",    "Cina (Tradisional)",
                         "Dialek Sichuan", "Kantonis", "Inggeris (Amerika Syarikat)"};
    // The UI table has 17 languages, 0 to 16, so index 30 lies past its end and is treated like
    // Malay.
    const Case cases[] = {{0, chinese},    {1, traditional}, {2, english},
                          {4, vietnamese}, {7, german},      {30, malay}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.uiIndex);
        platform::TestContext context;
        auto& m = languages();
        m.setUiLanguageIndex(c.uiIndex);
        EXPECT_EQ(m.readAudioLanguageNameList(), c.names);
        EXPECT_EQ(m.readToLanguageNameList(), c.names);
        EXPECT_EQ(m.readWordInputNameList(), c.names);
        EXPECT_EQ(m.readScreenshotsNameList(), c.names);
        // Six built-in languages plus automatic detection in front.
        EXPECT_EQ(m.readFromWordInputNameList().size(), 7u);
        // The two source lists below have no built-in content and stay empty until they are set.
        EXPECT_TRUE(m.readToLanguageFromNameList().empty());
        EXPECT_TRUE(m.readScreenshotsFromNameList().empty());
    }
}

TEST(SVLanguageManager, EveryUILanguageNamesTheBuiltInLanguagesInItsOwnWords) {
    platform::TestContext context;
    auto& m = languages();
    m.setUiLanguageIndex(0);
    // Serves as the yardstick: a name without a translation falls back to Chinese, so a gap in a
    // UI table shows up below as a name equal to this one.
    const auto chinese = m.readAudioLanguageNameList();
    for (std::uint64_t index = 1; index < SVLanguageManager::kUILanguageCount; ++index) {
        SCOPED_TRACE(SVLanguageManager::uiLanguages()[index].folder);
        m.setUiLanguageIndex(index);
        const auto names = m.readAudioLanguageNameList();
        // Has to stop the test on a mismatch, since the loop below uses one position for both
        // lists.
        ASSERT_EQ(names.size(), chinese.size());
        for (std::size_t at = 0; at < names.size(); ++at) {
            EXPECT_FALSE(names[at].empty());
            EXPECT_NE(names[at], chinese[at]);
        }
    }
}

TEST(SVLanguageManager, AnEntryLackingTheLanguagesNameFallsBackToItsChineseNameThroughTheTable) {
    platform::TestContext context;
    auto& m = languages();
    m.setUiLanguageIndex(7);
    // With German as UI language the four entries take the four ways to a name. The first has its
    // own German name, the second is translated from its Chinese name through the table, the third
    // is not in the table and keeps its Chinese name, and the fourth has no name and gives an
    // empty string.
    m.setAudioLanguageArr(ordered_json::parse(R"([{"code": "DE_DE", "name": "德语", "nameDe_de": "Deutsch"},
                                          {"code": "KO_KR", "name": "韩语"},
                                          {"code": "XX", "name": "火星语"},
                                          {"code": "YY"}])"));
    EXPECT_EQ(m.readAudioLanguageNameList(), (Names{"Deutsch", "Koreanisch", "火星语", ""}));
}

TEST(SVLanguageManager, OcrSourcesAreHeldOnly) {
    platform::TestContext context;
    auto& m = languages();
    m.setScreenshotsTranslateFromLanguageArray(serverList({"EN_US", "JA_JP"}));
    m.setScreenshotsFromTag(1);
    EXPECT_EQ(m.readToScreenshotsTranslateFromLanguageCode(), "JA_JP");
    // The UI language is still the default, Chinese, so the name field is shown and not nameEn.
    EXPECT_EQ(m.readScreenshotsFromNameList(), (Names{"名EN_US", "名JA_JP"}));
    context.relaunch();
    // The list is gone after the relaunch, so whatever tag is left has nothing to point at and the
    // fall-back code is answered.
    EXPECT_EQ(languages().readToScreenshotsTranslateFromLanguageCode(), "ZH_CN");
}

TEST(SVLanguageManager, UIIndexPastTheTableIsResetWhenItsCodeIsRead) {
    platform::TestContext context(json{{"uiLanguageIndexKey", 20}});
    auto& m = languages();
    m.setAsrLanguageType(1);
    EXPECT_EQ(m.uiLanguageIndex(), 20u);
    // Reading the code is what repairs the index: 20 is past the last entry, 16, so it becomes 0
    // both in memory and in the store. The dictation index differs, as its stored value is kept.
    EXPECT_EQ(m.readUILanguageCode(), "ZH_CN");
    EXPECT_EQ(m.uiLanguageIndex(), 0u);
    EXPECT_EQ(context.defaults.integerForKey("uiLanguageIndexKey"), 0);
}

TEST(SVLanguageManager, EveryUILanguageHasItsCode) {
    platform::TestContext context;
    // Position is the UI language index, and that index is what gets stored. Moving a language in
    // the table would change the meaning of choices already saved.
    const char* codes[] = {"ZH_CN", "ZH_TW", "EN_US", "JA_JP", "VI_VN", "RU_RU", "AR_EG",  "DE_DE",  "ES_ES",
                           "FR_FR", "ID_ID", "IT_IT", "KO_KR", "TR_TR", "TH_TH", "FIL_PH", "MAY_MAY"};
    for (std::uint64_t i = 0; i < std::size(codes); ++i) {
        languages().setUiLanguageIndex(i);
        EXPECT_EQ(languages().readUILanguageCode(), codes[i]);
    }
}

TEST(SVLanguageManager, SelectionsWriteOnlyOnChange) {
    platform::TestContext context;
    auto& m = languages();
    // These three values equal the defaults of a clean installation, so setting them must not
    // touch the store.
    m.setScreenshotsTag(1);
    m.setSearchEngineTag(0);
    m.setCopyCmdIndex(0);
    EXPECT_EQ(context.defaults.writeCount(), 0);
    m.setSearchEngineTag(2);
    m.setWordInputTag(3);
    EXPECT_EQ(context.defaults.writeCount(), 2);
    // One flush for each of the two changes, so a choice is saved at once and does not depend on a
    // later write.
    EXPECT_EQ(context.defaults.flushCount(), 2);
    context.relaunch();
    EXPECT_EQ(languages().searchEngineTag(), 2u);
    EXPECT_EQ(languages().wordInputTag(), 3u);
}

TEST(SVLanguageManager, UIChoicesForProduct487AreCachedUntilRefreshed) {
    platform::TestContext context;
    auto& m = languages();
    SVUserInfoData::sharedInstance().setProductCode(std::string("487"));
    EXPECT_EQ(m.readUiLanguageNameList(), (Names{"简体中文"}));
    // The new product code alone changes nothing, because the first read has cached the choices.
    // In spite of its name, shouldRefreshData() is a command: it drops that cache, and the next
    // read builds three choices.
    SVUserInfoData::sharedInstance().setProductCode(std::string("56"));
    EXPECT_EQ(m.uiTitleLanguageArray(), (Names{"简体中文"}));
    m.shouldRefreshData();
    EXPECT_EQ(m.uiTitleLanguageArray(), (Names{"简体中文", "繁体中文", "英语"}));
}

TEST(SVLanguageManager, ChoicesInEnglish) {
    platform::TestContext context;
    auto& m = languages();
    m.setUiLanguageIndex(2);
    EXPECT_EQ(m.readUiLanguageNameList(), (Names{"Simplified Chinese", "Traditional Chinese", "English"}));
    EXPECT_EQ(m.readSearchEngineNameList(), (Names{"Baidu", "Google", "Yahoo"}));
    EXPECT_EQ(m.readFromWordInputNameList().front(), "Auto Detect");
    // Shares its order with microsoftLanguageArray(): both have 64 entries, and places 11 and 33
    // hold Filipino in one and "fil" in the other. An entry added to just one of them would pair
    // names with wrong codes.
    const auto translator = m.getMy_ToLanguageArray();
    ASSERT_EQ(translator.size(), 64u);
    EXPECT_EQ(translator[3], "Arabic");
    EXPECT_EQ(translator[11], translator[33]); // Filipino stands twice
    EXPECT_EQ(translator[63], "Yucatec Maya");
}

TEST(SVLanguageManager, TranslatorCodes) {
    platform::TestContext context;
    auto& m = languages();
    ASSERT_EQ(m.microsoftLanguageArray().size(), 64u);
    EXPECT_EQ(m.microsoftLanguageArray()[11], "fil");
    EXPECT_EQ(m.microsoftLanguageArray()[33], "fil");
    // Sets the index expected back for codes the translator lookup does not know. FR_FR and an
    // absent code both answer this 4, while KO_KR answers its own place, 12.
    m.setToLanguageIndex(4);
    const std::tuple<std::optional<std::string>, std::string, std::uint64_t> cases[] = {
        {"ZH_CN", "zh-Hans", 0}, {"ZH_SC", "zh-Hans", 0}, {"KO_KR", "ko", 12}, {"ZH_TW", "zh-Hant", 1},
        {"ZH_GD", "yue", 25},    {"EN_US", "en", 2},      {"FR_FR", "", 4},    {std::nullopt, "", 4},
    };
    for (const auto& [code, translator, index] : cases) {
        EXPECT_EQ(m.convertTranslateCodeWithFromLanguageCode(code.value_or("")), translator);
        EXPECT_EQ(m.convertTranslateIndexWithFromLanguageCode(code), index);
    }
    // The app's code is converted before the comparison. ZH_SC becomes zh-Hans and matches; ZH_TW
    // becomes zh-Hant and does not.
    EXPECT_TRUE(m.isSameLanguageFromLanguageCode("ZH_SC", "zh-Hans"));
    EXPECT_FALSE(m.isSameLanguageFromLanguageCode("ZH_TW", "zh-Hans"));
}
