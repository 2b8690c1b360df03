// The model-info reply: the request as the local server receives it, each field's reading, the two
// caches replayed when the server fails, and the two rules that switch the UI to English.
#include "KeyFunctionPageBed.h"
#include "core/SVLanguageManager.h"

#include <gtest/gtest.h>

namespace {

using keypagetest::Json;
using keypagetest::PageBed;
using keypagetest::reply;
using keypagetest::twoKeys;

Json withFunctions(Json functions) {
    return reply(twoKeys(), {{"functions", std::move(functions)}});
}

TEST(ModelInfoReply, TheRequestCarriesTheDeviceAndAsksForAForcedUpdateOnce) {
    PageBed bed;
    bed.user().setProductCode("7");
    bed.item().setSn("SN 1");
    bed.item().setFirmwareVersion("2.1");
    bed.user().setIsForceGetRequest(true);
    bed.load();
    bed.keyPage->refreshBtnClicked();
    bed.waitForReplies(2);
    const auto sent = bed.requests(PageBed::kModelInfo);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_TRUE(
        sent[0].target.starts_with("/api/getModelInfo?productCode=7&languageCode=ZH_CN&sno=SN%201&id=&mac="))
        << sent[0].target;
    EXPECT_NE(sent[0].target.find("&firmwareVersion=2.1&forceUpdate=1"), std::string::npos) << sent[0].target;
    EXPECT_NE(sent[1].target.find("&forceUpdate=0"), std::string::npos) << sent[1].target;
    EXPECT_EQ(bed.log.calls, (keypagetest::Calls{"refresh"}));
}

TEST(ModelInfoReply, SwitchesReadAsFlagsFromAnyForm) {
    struct Case {
        Json code;
        bool on;
    };
    const Case cases[] = {{"true", true},   {"YES", true},  {0, false},       {"2", true},
                          {"0.5", true},    {"nil", false}, {nullptr, false}, {Json::object(), false},
                          {"False", false}, {1.5, true},    {"0", false},     {true, true}};
    PageBed bed;
    bed.load();
    for (const auto& c : cases) {
        bed.apply(
            withFunctions({{{"name", "Voice"}, {"code", c.code}}, {{"name", "Laser"}, {"code", c.code}}}));
        EXPECT_EQ(bed.user().isVoice(), c.on) << c.code.dump();
        EXPECT_EQ(bed.user().isLaser(), c.on) << c.code.dump();
    }
}

TEST(ModelInfoReply, ListsOfRatesAndStepsAreSplitOnCommas) {
    PageBed bed;
    bed.load();
    bed.apply(withFunctions({{{"name", "ReportRate"}, {"code", "125,250,500,1000"}},
                             {{"name", "DPI"}, {"code", 1600}},
                             {{"name", "GPTS"}, {"code", 3}}}));
    EXPECT_EQ(*bed.user().reportRateArr(), Json({"125", "250", "500", "1000"}));
    EXPECT_EQ(*bed.user().serviceDpiArr(), Json({"1600"}));
    EXPECT_EQ(bed.user().serviceGPTS(), "3");
    bed.apply(withFunctions({{{"name", "ReportRate"}, {"code", ""}}}));
    EXPECT_EQ(*bed.user().reportRateArr(), Json({""}));
    EXPECT_FALSE(bed.user().serviceDpiArr().has_value()) << "reset by every reply";
}

TEST(ModelInfoReply, WithoutFunctionsEverySwitchIsOffAndTheSidebarIsRebuilt) {
    PageBed bed;
    std::size_t sidebar = 0;
    bed.observers.add(bed.context.notificationCenter().addObserver(
        "kUpdateLeftItemNotification", [&](const platform::Notification&) { ++sidebar; }));
    bed.load();
    EXPECT_EQ(sidebar, 1u);
    bed.apply(withFunctions({{{"name", "Voice"}, {"code", 1}},
                             {{"name", "AmbientLightSwitch"}, {"code", 1}},
                             {{"name", "IFlytekChip"}, {"code", "yes"}},
                             "not an entry",
                             {{"name", "Unknown"}, {"code", 1}}}));
    EXPECT_TRUE(bed.user().isVoice());
    EXPECT_TRUE(bed.user().isAmbientLightSwitch());
    EXPECT_EQ(bed.log.count("chip"), 1u) << "the speech chip is asked who it is";
    for (const Json& data : {reply(twoKeys()), Json::object(), Json("text"), withFunctions("no list")}) {
        bed.apply(data);
        EXPECT_FALSE(bed.user().isVoice()) << data.dump();
        EXPECT_FALSE(bed.user().isAmbientLightSwitch());
        EXPECT_FALSE(bed.user().isIFlytekChip());
        EXPECT_FALSE(bed.user().reportRateArr().has_value());
        EXPECT_EQ(bed.user().serviceGPTS(), "");
    }
    EXPECT_EQ(sidebar, 6u);
}

TEST(ModelInfoReply, ServiceFieldsLanguageListsAndTheirNotifications) {
    PageBed bed;
    std::vector<std::string> posted;
    for (const char* name : {"kUpdateOCRListNotification", "kUpdateInputAudioListNotification",
                             "kUpdateTranslateListNotification"})
        bed.observers.add(bed.context.notificationCenter().addObserver(
            name, [&](const platform::Notification& n) { posted.push_back(n.name); }));
    bed.load();
    posted.clear();
    const Json dictation = Json::array({{{"code", "EN_US"}, {"name", "英语"}}});
    bed.apply(
        reply(twoKeys(), {{"appkey", 42},
                          {"xfocr", {{"appId", "ocr-id"}, {"appKey", "ocr-key"}, {"languages", dictation}}},
                          {"languages", dictation},
                          {"transLanguages", "not a list"}}));
    EXPECT_EQ(bed.user().region(), "cn");
    EXPECT_EQ(bed.user().sno(), "SN-S");
    EXPECT_EQ(bed.user().xunFeiAppId(), "ocr-id");
    EXPECT_EQ(bed.user().xunFeiAppKey(), "ocr-key");
    auto& languages = SVLanguageManager::sharedInstance();
    EXPECT_EQ(languages.screenshotsTranslateFromLanguageArray(), dictation);
    EXPECT_EQ(languages.audioLanguageArr(), dictation);
    EXPECT_EQ(posted,
              (std::vector<std::string>{"kUpdateOCRListNotification", "kUpdateInputAudioListNotification"}));
}

TEST(ModelInfoReply, TheLayoutIsOneListWithTheStoreAndIsKept) {
    PageBed bed;
    bed.user().setProductCode("7");
    bed.load();
    const auto& list = bed.keyPage->mouseSettingArr();
    EXPECT_EQ(bed.user().mouseSettingArr(), list);
    ASSERT_EQ(list->size(), 3u) << "two keys and the auxiliary group";
    EXPECT_EQ(list->back().key(), "Auxiliary_set");
    EXPECT_EQ(bed.keyPage->mouseModelSettingModel().modelId(), "model-7");
    const auto stored = Json::parse(*bed.context.defaults.stringForKey("kMouseSettingArrKey"));
    ASSERT_EQ(stored.size(), 2u) << "kept as the reply gave it, before the page's own group";
    EXPECT_EQ(stored[0]["key"], "voice_key");
    // The next page of a later run starts from it.
    auto next = std::make_shared<MouseSettingViewController>();
    EXPECT_EQ(next->mouseSettingArr()->size(), 2u);
    EXPECT_EQ(next->mouseSettingArr()->at(1).childs().at(1).selectIndex(), 1);
}

TEST(ModelInfoReply, EachDeviceReplaysItsOwnReplyWhenTheServerFails) {
    PageBed bed;
    bed.user().setProductCode("7");
    bed.item().setSn("A");
    bed.answer(reply(Json::array({keypagetest::key("voice_key", "A 键", {{{"Action_VI", "语音输入"}}})})));
    bed.load();
    bed.item().setSn("B");
    bed.answer(reply(Json::array({keypagetest::key("voice_key", "B 键", {{{"Action_VI", "语音输入"}}})})));
    bed.keyPage->getCustomerKey();
    bed.waitForReplies(2);
    EXPECT_TRUE(bed.context.defaults.hasKey("7_A"));
    EXPECT_TRUE(bed.context.defaults.hasKey("7_B"));
    // A success whose data is no object keeps the copy worth replaying.
    bed.answer("not an object");
    bed.keyPage->getCustomerKey();
    bed.waitForReplies(3);
    EXPECT_NE(bed.context.defaults.stringForKey("7_B"), "\"not an object\"");
    bed.fail();
    for (const std::string sn : {"A", "B", "A"}) {
        bed.item().setSn(sn);
        const std::size_t before = bed.applied;
        bed.keyPage->getCustomerKey();
        bed.waitForReplies(before + 1);
        EXPECT_EQ(bed.keyPage->mouseSettingArr()->front().name(), sn + " 键");
    }
}

TEST(ModelInfoReply, NoObjectReplaysTheLastReplyOnlyForTheSameDevice) {
    PageBed bed;
    bed.load();
    bed.apply(reply(twoKeys()), "7", "SN-1");
    EXPECT_EQ(*bed.context.defaults.stringForKey("kLastProductCode"), "7");
    EXPECT_EQ(*bed.context.defaults.stringForKey("kLastSN"), "SN-1");
    // An empty object is applied with nothing in it and leaves the last reply alone.
    bed.apply(Json::object(), "9", "SN-9");
    EXPECT_EQ(bed.user().region(), "");
    EXPECT_EQ(*bed.context.defaults.stringForKey("kLastSN"), "SN-1");
    EXPECT_EQ(bed.keyPage->mouseSettingArr()->size(), 1u) << "only the auxiliary group";
    struct Case {
        Json data;
        std::string product, sn;
        std::size_t groups;
    };
    const Case cases[] = {{nullptr, "7", "SN-1", 3},
                          {"text", "7", "SN-1", 3},
                          {Json::array(), "7", "SN-1", 3},
                          {nullptr, "7", "SN-2", 1},
                          {nullptr, "8", "SN-1", 1}};
    for (const auto& c : cases) {
        bed.apply(c.data, c.product, c.sn);
        EXPECT_EQ(bed.keyPage->mouseSettingArr()->size(), c.groups) << c.data.dump() << c.product << c.sn;
        EXPECT_EQ(bed.user().region(), c.groups == 3 ? "cn" : "") << c.data.dump();
    }
    EXPECT_EQ(*bed.context.defaults.stringForKey("kMouseSettingArrKey"), "[]");
}

TEST(ModelInfoReply, TheAIPageReloadsOnlyForANewAddress) {
    PageBed bed;
    bed.load();
    for (const char* address : {"http://ai.example/a", "http://ai.example/a", "", "http://ai.example/b"})
        bed.apply(reply(twoKeys(), {{"chatChromeUrl", address}}));
    EXPECT_EQ(bed.log.count("initSubViews"), 2u);
    EXPECT_EQ(bed.user().chatGPTURL(), "http://ai.example/b");
}

TEST(ModelInfoReply, ProductFortyOneSwitchesToEnglishOnce) {
    PageBed bed;
    bed.user().setProductCode("41");
    auto& languages = SVLanguageManager::sharedInstance();
    languages.setUiLanguageIndex(0);
    bed.load();
    EXPECT_EQ(languages.uiLanguageIndex(), 2u);
    EXPECT_TRUE(bed.context.defaults.boolForKey("isSelectedLanguage"));
    languages.setUiLanguageIndex(1);
    bed.apply(reply(twoKeys()));
    bed.keyPage->configUI();
    EXPECT_EQ(languages.uiLanguageIndex(), 1u);
}

TEST(ModelInfoReply, ProductOneFourteenReturnsToEnglishUntilTheUserChose) {
    PageBed bed;
    bed.user().setProductCode("114");
    auto& languages = SVLanguageManager::sharedInstance();
    bed.load();
    for (bool chose : {false, false, true}) {
        languages.setUiLanguageIndex(0);
        if (chose) bed.context.defaults.setBool("isManualSelect_114", true);
        bed.post(devicenote::kHadUSBInfo);
        EXPECT_EQ(languages.uiLanguageIndex(), chose ? 0u : 2u);
    }
    EXPECT_EQ(bed.log.count("checkOTAInfo"), 3u);
    EXPECT_EQ(bed.log.count("checkDongleOTAInfo"), 3u);
}

} // namespace
