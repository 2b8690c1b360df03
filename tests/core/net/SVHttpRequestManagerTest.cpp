#include "General/QZKit/NSString+QZ.h"
#include "HttpClientFixture.h"
#include "core/SVMouseInfoItem.h"
#include "core/net/SVAccountBaseScene.h"
#include "core/net/SVLanguageScene.h"
#include "core/net/SVLoginScene.h"
#include "core/net/SVReplyUnwrapper.h"
#include "core/net/SVTranslateScene.h"
#include "core/net/SVURLEncoding.h"
#include "core/net/SVUserInfoScene.h"

#include <thread>

using json = nlohmann::ordered_json;

namespace {

// A description whose reply reading is set by the test.
template <class Base> class ScriptedScene : public Base {
public:
    std::int64_t kind = 2;
    // None keeps the envelope's own.
    std::optional<std::string> codeField;
    std::string innerField;
    std::string path = "/case";
    std::int64_t timeout = 10;

    std::string requestURL() override { return SVNetBaseScene::serverBaseURL() + path; }
    std::int64_t timeOutInterval() override { return timeout; }
    std::int64_t resultBackType() override { return kind; }
    std::string resultCodeParsingField() override {
        return codeField.value_or(Base::resultCodeParsingField());
    }
    std::string resultDataTwoFloorParsingField() override { return innerField; }
};

struct ReplyCase {
    const char* name;
    bool account;
    std::int64_t kind;
    const char* codeField; // nullptr keeps the envelope's own
    const char* innerField;
    int status;
    const char* contentType;
    const char* body;
    bool success;
    SVHttpResult result;
};

SVError systemError() {
    return {"系统错误", -2};
}

const ReplyCase kReplyCases[] = {
    // The standard envelope, kind 2.
    {"CodeAsNumber", false, 2, nullptr, "", 200, "application/json", R"({"rc":0,"msg":"ok","data":{"a":1}})",
     true, json{{"a", 1}}},
    {"CodeAsText", false, 2, nullptr, "", 200, "application/json", R"({"rc":"0","data":[1,2]})", true,
     json{1, 2}},
    {"CodeAbsent", false, 2, nullptr, "", 200, "application/json", R"({"data":"x"})", true, json("x")},
    {"CodeNull", false, 2, nullptr, "", 200, "application/json", R"({"rc":null,"data":"x"})", true,
     json("x")},
    {"Refused", false, 2, nullptr, "", 200, "application/json", R"({"rc":5,"msg":"bad key","data":{}})",
     false, SVError{"bad key", 5}},
    {"RefusedCodeAsText", false, 2, nullptr, "", 200, "application/json", R"({"rc":"7","msg":"later"})",
     false, SVError{"later", 7}},
    {"RefusedWithoutMessage", false, 2, nullptr, "", 200, "application/json", R"({"rc":9})", false,
     SVError{"", 9}},
    {"CodeAsObject", false, 2, nullptr, "", 200, "application/json", R"({"rc":{"x":1},"data":1})", false,
     systemError()},
    {"DataAbsent", false, 2, nullptr, "", 200, "application/json", R"({"rc":0})", true, json()},
    {"SecondLevel", false, 2, nullptr, "list", 200, "application/json", R"({"rc":0,"data":{"list":[3]}})",
     true, json{3}},
    {"SecondLevelOfAList", false, 2, nullptr, "list", 200, "application/json", R"({"rc":0,"data":[4]})", true,
     json{4}},
    {"ListReply", false, 2, nullptr, "", 200, "application/json", R"([1])", true, json()},
    {"NoCodeField", false, 2, "", "", 200, "application/json", R"({"rc":3,"data":5})", true, json(5)},
    // The account envelope, kind 2.
    {"AccountSuccess", true, 2, nullptr, "", 200, "application/json",
     R"({"statusCode":200,"data":[{"id":1}]})", true, json::parse(R"([{"id":1}])")},
    {"AccountCodeAsText", true, 2, nullptr, "", 200, "application/json", R"({"statusCode":"200","data":1})",
     true, json(1)},
    {"AccountRefused", true, 2, nullptr, "", 200, "application/json",
     R"({"statusCode":401,"message":"signed out","data":null})", false, SVError{"signed out", 401}},
    {"AccountCodeAbsent", true, 2, nullptr, "", 200, "application/json", R"({"data":1})", false,
     SVError{"", 0}},
    // Kind 0: the whole reply, whatever it holds.
    {"WholeReply", false, 0, nullptr, "", 200, "application/json", R"({"rc":5})", true, json{{"rc", 5}}},
    // Kind 1: the whole reply unless the code is not 0.
    {"WholeUnlessRefusedNoCode", false, 1, nullptr, "", 200, "application/json", R"({"data":[]})", true,
     json{{"data", json::array()}}},
    {"WholeUnlessRefusedCodeText", false, 1, nullptr, "", 200, "text/plain", R"({"rc":"0"})", true,
     json{{"rc", "0"}}},
    {"WholeUnlessRefused", false, 1, nullptr, "", 200, "application/json", R"({"rc":3,"msg":"no"})", false,
     SVError{"no", 3}},
    {"WholeUnlessRefusedAccount", true, 1, nullptr, "", 200, "application/json",
     R"({"statusCode":200,"message":"fine"})", false, SVError{"fine", 200}},
    // Kind 3: the translator's list.
    {"Translation", false, 3, nullptr, "", 200, "application/json",
     R"([{"translations":[{"text":"hi"},{"text":"x"}]}])", true, json("hi")},
    {"TranslationEmptyList", false, 3, nullptr, "", 200, "application/json", R"([])", true, json("")},
    {"TranslationNoTranslations", false, 3, nullptr, "", 200, "application/json", R"([{"translations":[]}])",
     true, json("")},
    {"TranslationNotAList", false, 3, nullptr, "", 200, "application/json", R"({"error":1})", false,
     systemError()},
    {"TranslationsNotAList", false, 3, nullptr, "", 200, "application/json", R"([{"translations":"x"}])",
     false, systemError()},
    // Kind 4: the semantic service.
    {"Semantic", false, 4, nullptr, "", 200, "application/json",
     R"({"rc":0,"semantic":[{"pars":[{"value":"v"}]}]})", true, json("v")},
    {"SemanticEmpty", false, 4, nullptr, "", 200, "application/json", R"({"rc":0,"semantic":[]})", true,
     json::array()},
    {"SemanticNoPars", false, 4, nullptr, "", 200, "application/json", R"({"semantic":[{"pars":[]}]})", true,
     json::parse(R"([{"pars":[]}])")},
    {"SemanticRefused", false, 4, nullptr, "", 200, "application/json", R"({"rc":4,"msg":"none"})", false,
     SVError{"none", 4}},
    {"SemanticNotAList", false, 4, nullptr, "", 200, "application/json", R"({"rc":0,"semantic":{}})", false,
     systemError()},
    {"SemanticParsNotAList", false, 4, nullptr, "", 200, "application/json",
     R"({"rc":0,"semantic":[{"pars":1}]})", false, systemError()},
    // Unknown kinds.
    {"UnknownKind", false, 7, nullptr, "", 200, "application/json", R"({"rc":0})", false, systemError()},
    // The transfer itself.
    {"Status500", false, 2, nullptr, "", 500, "application/json", R"({"rc":0,"data":1})", false,
     SVError{"Request failed: HTTP status 500", SVReplyUnwrapper::kBadStatus}},
    {"ForeignContentType", false, 2, nullptr, "", 200, "text/xml", R"({"rc":0})", false,
     SVError{"Request failed: unacceptable content type \"text/xml\"",
             SVReplyUnwrapper::kUnacceptableContentType}},
    {"ContentTypeWithCharset", false, 2, nullptr, "", 200, "application/json; charset=utf-8", R"({"data":2})",
     true, json(2)},
    {"TextHtml", false, 2, nullptr, "", 200, "text/html", R"({"data":3})", true, json(3)},
    {"TextJson", false, 2, nullptr, "", 200, "text/json", R"({"data":4})", true, json(4)},
    {"Empty200", false, 2, nullptr, "", 200, "application/json", "", false, systemError()},
    {"JsonNull", false, 2, nullptr, "", 200, "application/json", "null", false, systemError()},
    {"NotJson", false, 2, nullptr, "", 200, "application/json", "{rc:", false,
     SVError{"The server's reply is not valid JSON", SVReplyUnwrapper::kNotJSON}},
};

class ReplyUnwrapping : public HttpClientFixture, public ::testing::WithParamInterface<ReplyCase> {};

} // namespace

TEST_P(ReplyUnwrapping, GivesTheFlagAndResultOfTheReplyKind) {
    const ReplyCase& c = GetParam();
    server.on("GET", "/api/case", {c.status, c.contentType, c.body});
    auto configured = [&](auto scene) {
        scene->kind = c.kind;
        if (c.codeField) scene->codeField = c.codeField;
        scene->innerField = c.innerField;
        return std::shared_ptr<SVNetSceneInterface>(scene);
    };
    const auto outcome = request(c.account ? configured(std::make_shared<ScriptedScene<SVAccountBaseScene>>())
                                           : configured(std::make_shared<ScriptedScene<SVNetBaseScene>>()));
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.onMain);
    EXPECT_EQ(outcome.success, c.success);
    EXPECT_EQ(outcome.result, c.result);
}

INSTANTIATE_TEST_SUITE_P(Replies, ReplyUnwrapping, ::testing::ValuesIn(kReplyCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
struct TargetCase {
    const char* name;
    const char* account;
    const char* onTheWire;
};
const TargetCase kTargetCases[] = {
    {"Plain", "me@example.com", "me@example.com"},
    {"Space", "a b", "a%20b"},
    {"Chinese", "中文", "%E4%B8%AD%E6%96%87"},
    {"Ampersand", "a&b", "a%26b"},
    {"Equals", "a=b", "a%3Db"},
    {"Plus", "1+1", "1%2B1"},
    {"Hash", "x#y", "x%23y"},
    {"Percent", "100%", "100%25"},
    {"Quote", "say \"hi\"", "say%20%22hi%22"},
    // A second "?" passes too, but the test server cannot parse such a target; SVURLEncoding's own test has
    // it.
    {"QuerySafe", "a/b:c;d,e!f*g$h~i@j", "a/b:c;d,e!f*g$h~i@j"},
};
class RawTarget : public HttpClientFixture, public ::testing::WithParamInterface<TargetCase> {};
} // namespace

TEST_P(RawTarget, EachValueReachesTheServerAsItWas) {
    server.on("POST", "/api/login", {200, "application/json", R"({"statusCode":200,"data":{}})"});
    auto scene = std::make_shared<SVLoginScene>();
    scene->setAccount(GetParam().account);
    scene->setPassword("pw");
    EXPECT_TRUE(request(scene).success);
    ASSERT_EQ(server.requestCount(), 1u);
    const auto seen = server.requests()[0];
    EXPECT_EQ(seen.target,
              std::string("/api/login?account=") + GetParam().onTheWire + "&password=pw&serialNo=");
    EXPECT_EQ(seen.body, "");
}

INSTANTIATE_TEST_SUITE_P(Values, RawTarget, ::testing::ValuesIn(kTargetCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace {
std::string commonQuery() {
    return "vid=0&pid=0&sn=&channelName=SV&macAddr=" +
           SVURLEncoding::queryValue(NSStringQZ::sv_getMacAddress().value_or("")) + "&clientversion=1.0.0";
}
} // namespace

TEST_F(HttpClientFixture, ASignInIsAPostWithItsDataInTheAddressOnly) {
    server.on("POST", "/api/login", {200, "application/json", R"({"statusCode":200,"data":{"token":"t"}})"});
    SVUserInfoData::sharedInstance().mouseInfoItem().setSn("SN9");
    auto scene = std::make_shared<SVLoginScene>();
    scene->setAccount("a");
    scene->setPassword("b");
    const auto outcome = request(scene);
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.result, SVHttpResult(json{{"token", "t"}}));
    const auto seen = server.requests().at(0);
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.target, "/api/login?account=a&password=b&serialNo=SN9");
    EXPECT_EQ(seen.body, "");
    EXPECT_EQ(seen.header("Content-Type"), "text/html;charset=utf-8");
    EXPECT_EQ(seen.header("Content-Length"), "0");
}

TEST_F(HttpClientFixture, CommonParametersFollowTheAddressOwnQueryOrStartOne) {
    server.on("GET", "/api/memberInfo", {200, "application/json", R"({"statusCode":200})"});
    server.on("GET", "/api/languages", {200, "application/json", R"({"rc":0})"});
    auto member = std::make_shared<SVUserInfoScene>();
    member->setToken("tok");
    request(member);
    request(std::make_shared<SVLanguageScene>());
    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].target, "/api/memberInfo?token=tok&" + commonQuery());
    EXPECT_EQ(seen[1].target, "/api/languages?" + commonQuery());
}

TEST_F(HttpClientFixture, AnAddressNamingTheDeviceGoesWithoutParameters) {
    server.on("GET", "/api/case", {200, "application/json", R"({"rc":0})"});
    auto scene = std::make_shared<ScriptedScene<SVNetBaseScene>>();
    scene->path = "/case?sn=42";
    request(scene);
    EXPECT_EQ(server.requests().at(0).target, "/api/case?sn=42");
}

TEST_F(HttpClientFixture, AValueHoldingSnEqualsNoLongerSuppressesTheParameters) {
    server.on("GET", "/api/translate", {200, "application/json", R"({"rc":0})"});
    auto scene = std::make_shared<SVTranslateScene>();
    scene->setText("sn=1");
    request(scene);
    EXPECT_EQ(server.requests().at(0).target,
              "/api/translate?appkey=" + SVUserInfoData::sharedInstance().appKey() +
                  "&from=auto&to=&text=sn%3D1&" + commonQuery());
}

TEST_F(HttpClientFixture, ACallbackRequestedFromAWorkerRunsOnTheMainLoop) {
    server.on("GET", "/api/case", {200, "application/json", R"({"rc":0,"data":1})"});
    CapturedOutcome outcome;
    std::thread worker([&] {
        SVHttpRequestManager::sharedInstance().httpRequestWithScene(
            std::make_shared<ScriptedScene<SVNetBaseScene>>(), capture(outcome));
    });
    worker.join();
    await(outcome);
    EXPECT_TRUE(outcome.onMain);
    EXPECT_TRUE(outcome.success);
}

TEST_F(HttpClientFixture, AnUnreachableNetworkSendsNothing) {
    goOffline();
    CapturedOutcome outcome;
    SVHttpRequestManager::sharedInstance().httpRequestWithScene(std::make_shared<SVLanguageScene>(),
                                                                capture(outcome));
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.result, SVHttpResult(SVError{"请检查网络", SVReplyUnwrapper::kNotConnected}));
    context.loop.runUntilIdle();
    EXPECT_EQ(server.requestCount(), 0u);
}

TEST_F(HttpClientFixture, TheNetworkCheckFollowsThePlatform) {
    auto& manager = SVHttpRequestManager::sharedInstance();
    EXPECT_FALSE(manager.validNetworkIsNotReable());
    goOffline();
    EXPECT_TRUE(manager.validNetworkIsNotReable());
}

TEST_F(HttpClientFixture, AServerThatNeverAnswersHitsTheTimeOutAndCallsBackOnce) {
    server.on("GET", "/api/case", {200, "application/json", "", true});
    auto scene = std::make_shared<ScriptedScene<SVNetBaseScene>>();
    scene->timeout = 1;
    const auto outcome = request(scene);
    EXPECT_FALSE(outcome.success);
    ASSERT_TRUE(std::holds_alternative<SVError>(outcome.result));
    EXPECT_EQ(std::get<SVError>(outcome.result).code, 28); // libcurl's time-out
    context.loop.pumpUntil([] { return false; }, 0.2);
    EXPECT_EQ(outcome.calls, 1);
}

TEST_F(HttpClientFixture, ADroppedConnectionGivesTheTransportError) {
    server.on("GET", "/api/case", {200, "application/json", R"({"rc":0})", false, true});
    const auto outcome = request(std::make_shared<ScriptedScene<SVNetBaseScene>>());
    EXPECT_FALSE(outcome.success);
    ASSERT_TRUE(std::holds_alternative<SVError>(outcome.result));
    EXPECT_GT(std::get<SVError>(outcome.result).code, 0);
    EXPECT_FALSE(std::get<SVError>(outcome.result).domain.empty());
}

TEST_F(HttpClientFixture, AnAddressThatCannotBeSentFailsLaterWithoutSending) {
    context.config().set("SVServerBaseURL", "");
    CapturedOutcome outcome;
    SVHttpRequestManager::sharedInstance().httpRequestWithScene(std::make_shared<SVLanguageScene>(),
                                                                capture(outcome));
    EXPECT_EQ(outcome.calls, 0);
    context.loop.runUntilIdle();
    EXPECT_EQ(outcome.calls, 1);
    EXPECT_EQ(outcome.result, SVHttpResult(SVError{"Request failed: not an http or https address",
                                                   SVReplyUnwrapper::kBadURL}));
}

TEST_F(HttpClientFixture, WithoutACallbackTheRequestStillGoesOut) {
    server.on("GET", "/api/languages", {200, "application/json", R"({"rc":0})"});
    SVHttpRequestManager::sharedInstance().httpRequestWithScene(std::make_shared<SVLanguageScene>(), nullptr);
    EXPECT_TRUE(context.loop.pumpUntil([&] { return server.requestCount() == 1; }, 10));
}
