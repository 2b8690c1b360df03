// Every request description against one store state: what the client would put on the wire for it.
#include "General/QZKit/NSString+QZ.h"
#include "core/SVLanguageManager.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "core/net/SVAIScene.h"
#include "core/net/SVAddCommandScene.h"
#include "core/net/SVBaiduAccessNetScene.h"
#include "core/net/SVBaiduAsrNetScene.h"
#include "core/net/SVCanUploadMouseScene.h"
#include "core/net/SVCheckNetWorkScene.h"
#include "core/net/SVCommonCmdListScene.h"
#include "core/net/SVCustomInstructionScene.h"
#include "core/net/SVDeleteCommandScene.h"
#include "core/net/SVGetAppKeyScene.h"
#include "core/net/SVGetCountryCodeScene.h"
#include "core/net/SVGetCustomerKeyScene.h"
#include "core/net/SVGetTranslateLangageScene.h"
#include "core/net/SVGetVerifyCodeScene.h"
#include "core/net/SVGetXunFeiKeyScene.h"
#include "core/net/SVGoodsListScene.h"
#include "core/net/SVHttpRequestManager.h"
#include "core/net/SVLanguageScene.h"
#include "core/net/SVLoginScene.h"
#include "core/net/SVMicrosoftTransNetScene.h"
#include "core/net/SVModifyPasswordScene.h"
#include "core/net/SVOTAUpdateScene.h"
#include "core/net/SVProductImageScene.h"
#include "core/net/SVQueryOrderStateScene.h"
#include "core/net/SVRegisterScene.h"
#include "core/net/SVResetCustomerKeyScene.h"
#include "core/net/SVSaveCustomerKeyScene.h"
#include "core/net/SVSemanticAnalysisScene.h"
#include "core/net/SVTranslateScene.h"
#include "core/net/SVURLEncoding.h"
#include "core/net/SVUploadBurnerInfoScene.h"
#include "core/net/SVUserInfoScene.h"
#include "core/net/SViFlyAsrNetScene.h"
#include "platform/http/RecordingHttpTransport.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

using json = nlohmann::ordered_json;
using platform::HttpHeaders;

namespace {

const HttpHeaders kDefaultHeader = {{"Content-Type", "text/html;charset=utf-8"}};

// The six common parameters for the store state the fixture sets up.
std::string common() {
    return "vid=4660&pid=22136&sn=SN1&channelName=SV&macAddr=" +
           SVURLEncoding::queryValue(NSStringQZ::sv_getMacAddress().value_or("")) + "&clientversion=1.0.0";
}

template <class Scene, class Setup> std::function<std::shared_ptr<SVNetBaseScene>()> make(Setup setup) {
    return [setup] {
        auto scene = std::make_shared<Scene>();
        setup(*scene);
        return scene;
    };
}
template <class Scene> std::function<std::shared_ptr<SVNetBaseScene>()> make() {
    return make<Scene>([](Scene&) {});
}

struct CatalogueCase {
    const char* name;
    std::function<std::shared_ptr<SVNetBaseScene>()> scene;
    const char* method;
    std::function<std::string()> url;
    HttpHeaders headers;
    std::string body;
    std::int64_t kind;
    const char* codeField;
    double timeout;
};

std::function<std::string()> server(std::string pathAndQuery) {
    return [pathAndQuery] { return "http://server.test/api" + pathAndQuery; };
}
std::function<std::string()> serverWithCommon(std::string pathAndQuery) {
    return [pathAndQuery] {
        return "http://server.test/api" + pathAndQuery +
               (pathAndQuery.find('?') == std::string::npos ? "?" : "&") + common();
    };
}
std::function<std::string()> outside(std::string url) {
    return [url] { return url; };
}

const CatalogueCase kCases[] = {
    {"Login", make<SVLoginScene>([](auto& s) { s.setAccount("me@x.com"), s.setPassword("p w"); }), "POST",
     server("/login?account=me@x.com&password=p%20w&serialNo=SN1"), kDefaultHeader, "", 2, "statusCode", 10},
    {"Register", make<SVRegisterScene>([](auto& s) {
         s.setAccount("a"), s.setCode("1234"), s.setPassword("pw"), s.setType("EMAIL");
     }),
     "POST", server("/register?account=a&code=1234&password=pw&type=EMAIL"), kDefaultHeader, "", 2,
     "statusCode", 10},
    {"GetVerifyCode", make<SVGetVerifyCodeScene>([](auto& s) {
         s.setAccount("13800"), s.setAccountType("PHONE"), s.setCodeType("RESET");
     }),
     "POST", server("/getCode?account=13800&accountType=PHONE&codeType=RESET&country="), kDefaultHeader, "",
     2, "statusCode", 10},
    {"ModifyPassword",
     make<SVModifyPasswordScene>([](auto& s) { s.setAccount("a"), s.setCode("1"), s.setPassword("n"); }),
     "POST", server("/resetPwd?account=a&code=1&password=n"), kDefaultHeader, "", 2, "statusCode", 10},
    {"UserInfo", make<SVUserInfoScene>([](auto& s) { s.setToken("T"); }), "GET",
     serverWithCommon("/memberInfo?token=T"), kDefaultHeader, "", 2, "statusCode", 10},
    {"Translate", make<SVTranslateScene>([](auto& s) { s.setToLanguage("EN"), s.setText("你好"); }), "GET",
     serverWithCommon("/translate?appkey=KEY&from=auto&to=EN&text=%E4%BD%A0%E5%A5%BD"), kDefaultHeader, "", 2,
     "rc", 10},
    {"TranslateFrom", make<SVTranslateScene>([](auto& s) { s.setFromLanguage("ZH_CN"); }), "GET",
     serverWithCommon("/translate?appkey=KEY&from=ZH_CN&to=&text="), kDefaultHeader, "", 2, "rc", 10},
    {"CommonCmdList", make<SVCommonCmdListScene>(), "POST", server("/commonCmd"), kDefaultHeader, "", 1, "rc",
     10},
    {"CustomInstruction", make<SVCustomInstructionScene>(), "GET", server("/deviceCmd?sn=SN1"),
     kDefaultHeader, "", 1, "rc", 10},
    {"AddCommand", make<SVAddCommandScene>([](auto& s) {
         json parameters = SVNetBaseScene::commonParameters();
         parameters["customName"] = "n", parameters["customCmd"] = "c", parameters["cmdType"] = "1";
         s.setMyParameters(parameters);
     }),
     "GET",
     [] {
         return "http://server.test/api/saveDeviceCmd?" + common() + "&customName=n&customCmd=c&cmdType=1";
     },
     kDefaultHeader, "", 2, "rc", 10},
    {"DeleteCommand", make<SVDeleteCommandScene>([](auto& s) {
         json parameters = SVNetBaseScene::commonParameters();
         parameters["customCmd"] = "c a";
         s.setMyParameters(parameters);
     }),
     "GET", [] { return "http://server.test/api/deleteDeviceCmd?" + common() + "&customCmd=c%20a"; },
     kDefaultHeader, "", 2, "rc", 10},
    {"GetCustomerKey", make<SVGetCustomerKeyScene>([](auto& s) { s.setProductCode("stale"); }), "GET",
     [] {
         return "http://server.test/api/getModelInfo?productCode=260&languageCode=ZH_CN&sno=SN1&id=&mac=" +
                SVURLEncoding::queryValue(SVToolManager::macAdress()) +
                "&firmwareVersion=1.2&forceUpdate=0&" + common();
     },
     kDefaultHeader, "", 2, "rc", 10},
    {"ProductImage", make<SVProductImageScene>(), "GET",
     serverWithCommon("/productImg?productCode=260&languageCode=ZH_CN"), kDefaultHeader, "", 2, "rc", 10},
    {"SaveCustomerKey", make<SVSaveCustomerKeyScene>([](auto& s) {
         s.setCmdId("1"), s.setKeyId("2"), s.setOpId("3"), s.setUserModelId("4"), s.setAttr0("⌘V");
     }),
     "POST",
     server("/addCustomerKey?cmdId=1&keyId=2&opId=3&sno=SN1&userModelId=4&attr0=%E2%8C%98V&attr1=&attr2="),
     kDefaultHeader, "", 2, "rc", 10},
    {"ResetCustomerKey", make<SVResetCustomerKeyScene>([](auto& s) { s.setUserModelId("9"); }), "POST",
     server("/resetCustomerKey?sno=SN1&userModelId=9"), kDefaultHeader, "", 2, "rc", 10},
    {"UploadBurnerInfo", make<SVUploadBurnerInfoScene>([](auto& s) {
         s.setChannel("ch"), s.setFirmwareVersion("1.2"), s.setSoftVersion("260");
     }),
     "GET", serverWithCommon("/addHardware?channel=ch&firmwareVersion=1.2&softVersion=260"), kDefaultHeader,
     "", 2, "rc", 10},
    {"OTAUpdate", make<SVOTAUpdateScene>([](auto& s) {
         s.setPlanCode("X"), s.setProductCode("260"), s.setType("USB"), s.setNum("1.0");
     }),
     "GET", serverWithCommon("/upgrade?planCode=PLAN001&productCode=260&type=USB&num=1.0"), kDefaultHeader,
     "", 2, "rc", 10},
    {"GetAppKey", make<SVGetAppKeyScene>([](auto& s) { s.setMyParameters(nullptr); }), "GET",
     server("/appkeys?channelName=sorvane"), kDefaultHeader, "", 2, "rc", 10},
    {"CheckNetWork", make<SVCheckNetWorkScene>([](auto& s) { s.setMyParameters(nullptr); }), "GET",
     outside("http://weather.test/data/sk/101010100.html"), kDefaultHeader, "", 2, "rc", 10},
    {"GetTranslateLangage", make<SVGetTranslateLangageScene>(), "GET",
     serverWithCommon("/transLanguages?appkey=KEY"), kDefaultHeader, "", 2, "rc", 10},
    {"AI", make<SVAIScene>([](auto& s) { s.setPrompt("hi there"); }), "POST",
     server("/chat?prompt=hi%20there"), kDefaultHeader, "", 2, "rc", 60},
    {"QueryOrderState", make<SVQueryOrderStateScene>([](auto& s) { s.setOrderNo("42"); }), "GET",
     serverWithCommon("/queryOrderStatus?orderNo=42"), kDefaultHeader, "", 2, "statusCode", 10},
    {"GoodsList", make<SVGoodsListScene>([](auto& s) { s.setType("X"); }), "GET",
     serverWithCommon("/goods?type=MOUSE"), kDefaultHeader, "", 2, "statusCode", 10},
    {"Language", make<SVLanguageScene>([](auto& s) { s.setProductCode("999"); }), "GET",
     serverWithCommon("/languages"), kDefaultHeader, "", 2, "rc", 10},
    {"CanUploadMouse", make<SVCanUploadMouseScene>([](auto& s) { s.setChannel("c"); }), "GET",
     serverWithCommon("/channelUpdate?channel=c"), kDefaultHeader, "", 2, "rc", 10},
    {"GetXunFeiKey", make<SVGetXunFeiKeyScene>(), "GET", serverWithCommon("/getXfInfo"), kDefaultHeader, "",
     2, "rc", 10},
    {"GetCountryCode", make<SVGetCountryCodeScene>(), "GET", serverWithCommon(""), kDefaultHeader, "", 2,
     "statusCode", 10},
    {"MicrosoftTrans",
     make<SVMicrosoftTransNetScene>([](auto& s) {
         s.setFromLanguageCode("zh-Hans"), s.setToLanguageCode("en");
         s.setMyRequestBody(SVBytes{'[', ']'});
     }),
     "POST",
     outside("https://translator.test:8443/translate?api-version=3.0&from=zh-Hans&to=en"),
     {{"Content-Type", "application/json"},
      {"Ocp-Apim-Subscription-Key", "1f4a8c2e6b0d9f3a7c5e1b8d4f2a6c0e"},
      {"X-ClientTraceId", "5d2f8a1c9e4b7d3a6c0f2e8b1d5a9c7e"},
      {"Host", "translator.test:8443"}},
     "[]",
     3,
     "rc",
     10},
    {"BaiduAccess",
     make<SVBaiduAccessNetScene>(),
     "GET",
     [] { return "https://baidu-oauth.test/oauth/2.0/token?&" + common(); },
     {{"Content-Type", "application/json"}, {"Cache-Control", "no-store"}},
     "",
     2,
     "",
     10},
    {"BaiduAsr",
     make<SVBaiduAsrNetScene>([](auto& s) {
         s.setMyRequestBody(SVBytes{1, 2});
     }),
     "POST",
     outside("https://baidu-asr.test/server_api"),
     {{"Content-Type", "audio/pcm;rate=16000"}},
     "\x01\x02",
     2,
     "err_no",
     10},
    {"BaiduAsrOwnAddress",
     make<SVBaiduAsrNetScene>([](auto& s) { s.setMyRequestURL("https://asr.other.test/x"); }),
     "POST",
     outside("https://asr.other.test/x"),
     {{"Content-Type", "audio/pcm;rate=16000"}},
     "",
     2,
     "err_no",
     10},
    {"iFlyAsr", make<SViFlyAsrNetScene>(), "POST", outside("https://ifly.test/v1/service/v1/iat"),
     kDefaultHeader, "", 2, "code", 10},
    {"SemanticAnalysis", make<SVSemanticAnalysisScene>(), "GET",
     [] { return "https://semantic.test/sa?" + common(); }, kDefaultHeader, "", 4, "rc", 10},
};

class SceneCatalogue : public ::testing::TestWithParam<CatalogueCase> {
protected:
    SceneCatalogue()
        : transport(context.setService<platform::HttpTransport>(
              std::make_unique<platform::RecordingHttpTransport>())) {
        auto& config = context.config();
        config.set("SVServerBaseURL", "http://server.test/api");
        config.set("SVWeatherServiceURL", "http://weather.test");
        config.set("SVMicrosoftTranslatorURL", "https://translator.test:8443");
        config.set("SVBaiduOAuthURL", "https://baidu-oauth.test");
        config.set("SVBaiduAsrURL", "https://baidu-asr.test");
        config.set("SViFlytekWebApiURL", "https://ifly.test");
        config.set("SVSemanticAnalysisURL", "https://semantic.test/sa");
        auto& store = SVUserInfoData::sharedInstance();
        store.setAppKey("KEY");
        store.setProductCode("260");
        auto& item = store.mouseInfoItem();
        item.setVid(4660);
        item.setPid(0x5678);
        item.setSn("SN1");
        item.setFirmwareVersion("1.2");
    }

    platform::HttpRequest sent(std::shared_ptr<SVNetBaseScene> scene) {
        SVHttpRequestManager::sharedInstance().httpRequestWithScene(scene, nullptr);
        const auto requests = transport.requests();
        EXPECT_FALSE(requests.empty());
        return requests.empty() ? platform::HttpRequest{} : requests.back();
    }

    platform::TestContext context;
    platform::RecordingHttpTransport& transport;
};

} // namespace

TEST_P(SceneCatalogue, DescriptionAndStoreGiveTheRequest) {
    const CatalogueCase& c = GetParam();
    auto scene = c.scene();
    const auto request = sent(scene);
    EXPECT_EQ(request.method, c.method);
    EXPECT_EQ(request.url, c.url());
    EXPECT_EQ(request.headers, c.headers);
    EXPECT_EQ(request.body, c.body);
    EXPECT_EQ(request.timeout, c.timeout);
    EXPECT_EQ(scene->resultBackType(), c.kind);
    EXPECT_EQ(scene->resultCodeParsingField(), c.codeField);
}

INSTANTIATE_TEST_SUITE_P(Every, SceneCatalogue, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SceneCatalogue, TheAppKeyChannelFollowsTheReceiverEdition) {
    const std::pair<std::uint64_t, const char*> editions[] = {
        {0, "sorvane"}, {1, "sorvane_out"}, {2, "sorvane_asia"}, {3, "sorvane"}};
    for (const auto& [source, channel] : editions) {
        SVUserInfoData::sharedInstance().mouseInfoItem().setMouseSource(source);
        auto scene = std::make_shared<SVGetAppKeyScene>();
        scene->setMyParameters(nullptr);
        EXPECT_EQ(sent(scene).url, std::string("http://server.test/api/appkeys?channelName=") + channel)
            << source;
    }
}

TEST_F(SceneCatalogue, OnlyInternationalReceiversAskForTheLanguagesOutsideChina) {
    SVUserInfoData::sharedInstance().mouseInfoItem().setMouseSource(1);
    auto scene = std::make_shared<SVGetTranslateLangageScene>();
    scene->setMyParameters(nullptr);
    EXPECT_EQ(sent(scene).url, "http://server.test/api/transLanguages?appkey=KEY&region=out");
}

TEST_F(SceneCatalogue, TheForceFlagGoesWithOneModelInfoRequestOnly) {
    auto& store = SVUserInfoData::sharedInstance();
    store.setIsForceGetRequest(true);
    EXPECT_NE(sent(std::make_shared<SVGetCustomerKeyScene>()).url.find("&forceUpdate=1&"), std::string::npos);
    EXPECT_FALSE(store.isForceGetRequest());
    EXPECT_NE(sent(std::make_shared<SVGetCustomerKeyScene>()).url.find("&forceUpdate=0&"), std::string::npos);
}

TEST_F(SceneCatalogue, AModelWithoutProductCodeSendsItsModelNumber) {
    auto& store = SVUserInfoData::sharedInstance();
    store.setProductCode("");
    store.mouseInfoItem().setMouseType(56);
    EXPECT_NE(sent(std::make_shared<SVGetCustomerKeyScene>()).url.find("?productCode=56&"),
              std::string::npos);
}

TEST_F(SceneCatalogue, WithNoDeviceEverSeenTheSerialNumberIsEmpty) {
    SVUserInfoData::sharedInstance().mouseInfoItem().setSn(std::nullopt);
    auto login = std::make_shared<SVLoginScene>();
    EXPECT_TRUE(sent(login).url.ends_with("&serialNo="));
    EXPECT_TRUE(sent(std::make_shared<SVCustomInstructionScene>()).url.ends_with("/deviceCmd?sn="));
}

TEST_F(SceneCatalogue, TheTranslatorTargetFallsBackToTheVoiceTranslationLanguage) {
    const auto request = sent(std::make_shared<SVMicrosoftTransNetScene>());
    EXPECT_EQ(request.url, "https://translator.test:8443/translate?api-version=3.0&from=&to=" +
                               SVLanguageManager::sharedInstance().readToLanguageCode());
}
