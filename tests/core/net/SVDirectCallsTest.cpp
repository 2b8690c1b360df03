#include "General/QZKit/NSString+QZ.h"
#include "HttpClientFixture.h"
#include "core/SVLanguageManager.h"
#include "core/SVUserInfoData.h"
#include "translate/SVAIContentModel.h"

using json = nlohmann::ordered_json;

namespace {

constexpr const char* kNow = "1700000000"; // the test loop's wall clock

const std::vector<std::uint8_t> kImage = {0x89, 'P', 'N', 'G', 0, 1, 2};

struct LinesCase {
    const char* name;
    const char* reply;
    bool success;
    json result;
};

const LinesCase kWordCases[] = {
    {"EmptyTextKeepsItsLine", R"({"data":{"words":[{"text":"A"},{"text":""},{"text":"B"}]}})", true,
     "A\n\nB"},
    {"LeadingEmptyTextLeavesNoLine", R"({"data":{"words":[{"text":""},{"text":"A"}]}})", true, "A"},
    {"NoWords", R"({"data":{"words":[]}})", true, ""},
    {"WordsNotAList", R"({"data":{"words":"A"}})", true, ""},
    {"NoDataObject", R"({"code":1})", false, json{{"code", 1}}},
};

class ImageOcr : public HttpClientFixture, public ::testing::WithParamInterface<LinesCase> {};

} // namespace

TEST_P(ImageOcr, JoinsTheRecognisedWords) {
    server.on("POST", "/api/ocr", {200, "application/json", GetParam().reply});
    CapturedOutcome outcome;
    SVHttpRequestManager::sharedInstance().brellixOcrWithBase64ImageData(kImage, capture(outcome));
    await(outcome);
    EXPECT_TRUE(outcome.onMain);
    EXPECT_EQ(outcome.success, GetParam().success);
    EXPECT_EQ(outcome.result, SVHttpResult(GetParam().result));
}

INSTANTIATE_TEST_SUITE_P(Replies, ImageOcr, ::testing::ValuesIn(kWordCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientFixture, TheImageGoesUpAsAFilePartNamedByTheTime) {
    server.on("POST", "/api/ocr", {200, "application/json", R"({"data":{"words":[]}})"});
    CapturedOutcome outcome;
    SVHttpRequestManager::sharedInstance().brellixOcrWithBase64ImageData(kImage, capture(outcome));
    await(outcome);
    const auto seen = server.requests().at(0);
    EXPECT_TRUE(seen.header("Content-Type").starts_with("multipart/form-data; boundary="));
    ASSERT_EQ(seen.parts.size(), 2u);
    const auto& language = seen.parts[0].name == "language" ? seen.parts[0] : seen.parts[1];
    const auto& file = seen.parts[0].name == "file" ? seen.parts[0] : seen.parts[1];
    EXPECT_EQ(language.content,
              SVLanguageManager::sharedInstance().readToScreenshotsTranslateFromLanguageCode());
    EXPECT_EQ(file.name, "file");
    EXPECT_EQ(file.filename, std::string(kNow) + ".png");
    EXPECT_EQ(file.contentType, "image");
    EXPECT_EQ(file.content, std::string(kImage.begin(), kImage.end()));
}

TEST_F(HttpClientFixture, ADocumentGivesTheFirstLineOfEachBlock) {
    server.on(
        "POST", "/v1/service/v1/ocr/recognize_document",
        {200, "text/javascript",
         R"({"data":{"document":{"blocks":[{"lines":[{"text":"L1"},{"text":"x"}]},{"lines":[{"text":"L2"}]}]}}})"});
    auto& store = SVUserInfoData::sharedInstance();
    store.setXunFeiAppId("APP");
    store.setXunFeiAppKey("SECRET");
    CapturedOutcome outcome;
    SVHttpRequestManager::sharedInstance().ocrWithBase64ImageData(kImage, capture(outcome));
    await(outcome);
    EXPECT_TRUE(outcome.success);
    EXPECT_EQ(outcome.result, SVHttpResult(json("L1\nL2")));

    const auto seen = server.requests().at(0);
    const std::string param = "eyJlbmdpbmVfdHlwZSI6InJlY29nbml6ZV9kb2N1bWVudCJ9";
    EXPECT_EQ(seen.header("X-Appid"), "APP");
    EXPECT_EQ(seen.header("X-CurTime"), kNow);
    EXPECT_EQ(seen.header("X-Param"), param);
    EXPECT_EQ(seen.header("X-CheckSum"), NSStringQZ::sv_md5(std::string("SECRET") + kNow + param));
    EXPECT_TRUE(seen.header("Content-Type").starts_with("multipart/form-data; boundary="));
    std::map<std::string, std::string> fields;
    for (const auto& part : seen.parts)
        fields[part.name] = part.content;
    EXPECT_EQ(fields["engine_type"], "recognize_document");
    EXPECT_EQ(fields["image"], NSStringQZ::sv_base64EncodeString(std::string(kImage.begin(), kImage.end())));
}

TEST_F(HttpClientFixture, ADocumentReplyWithoutDataIsAFailureWithTheReply) {
    server.on("POST", "/v1/service/v1/ocr/recognize_document",
              {200, "application/json", R"({"code":"10105"})"});
    CapturedOutcome outcome;
    SVHttpRequestManager::sharedInstance().ocrWithBase64ImageData(kImage, capture(outcome));
    await(outcome);
    EXPECT_FALSE(outcome.success);
    EXPECT_EQ(outcome.result, SVHttpResult(json{{"code", "10105"}}));
}

namespace {
struct TokenCase {
    const char* name;
    const char* reply;
    bool success;
    const char* storedToken;
    const char* storedExpiry;
};
const TokenCase kTokenCases[] = {
    {"NumberExpiry", R"({"token":"T1","expireAt":1700003600})", true, "T1", "1700003600"},
    {"TextExpiry", R"({"token":"T2","expireAt":"soon"})", true, "T2", "soon"},
    {"NoExpiryKeepsTheOld", R"({"token":"T3"})", true, "T3", "old-expiry"},
    {"NoTokenIsAFailure", R"({"expireAt":5})", false, "old-token", "old-expiry"},
    {"NotAnObject", R"(["T"])", false, "old-token", "old-expiry"},
};
class SpeechChipToken : public HttpClientFixture, public ::testing::WithParamInterface<TokenCase> {};
} // namespace

TEST_P(SpeechChipToken, StoresTheTokenOfAGoodReply) {
    server.on("POST", "/v1/auth/tokens", {200, "application/json", GetParam().reply});
    auto& store = SVUserInfoData::sharedInstance();
    store.setIFlytekChip_DeviceID("DEV");
    store.setIFlytekChip_AuthDataStr("AUTH");
    store.setIFlytekChip_time(1699999999);
    store.setIFlytekChip_token("old-token");
    store.setIFlytekChip_tokenExpireAt("old-expiry");
    CapturedOutcome outcome;
    SVHttpRequestManager::sharedInstance().getIFlytekTokenWithCallback(capture(outcome));
    await(outcome);
    EXPECT_EQ(outcome.success, GetParam().success);
    if (GetParam().success) {
        EXPECT_EQ(outcome.result, SVHttpResult(json(GetParam().storedToken)));
    }
    EXPECT_EQ(store.IFlytekChip_token(), GetParam().storedToken);
    EXPECT_EQ(store.IFlytekChip_tokenExpireAt(), GetParam().storedExpiry);

    const auto seen = server.requests().at(0);
    EXPECT_EQ(seen.header("Content-Type"), "application/json");
    EXPECT_EQ(
        seen.body,
        R"({"productId":"4f0c9e7b-1d3a-4b6e-9c2f-8a5d7e1b0c36","deviceId":"DEV","curtime":1699999999,"checksum":"AUTH"})");
}

INSTANTIATE_TEST_SUITE_P(Replies, SpeechChipToken, ::testing::ValuesIn(kTokenCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpClientFixture, OfflineTheDirectCallsSendNothingAndSayWhyAsText) {
    goOffline();
    auto& manager = SVHttpRequestManager::sharedInstance();
    const std::vector<std::function<void(SVHttpCallback)>> calls = {
        [&](SVHttpCallback cb) { manager.brellixOcrWithBase64ImageData(kImage, cb); },
        [&](SVHttpCallback cb) { manager.ocrWithBase64ImageData(kImage, cb); },
        [&](SVHttpCallback cb) { manager.getIFlytekTokenWithCallback(cb); },
    };
    for (const auto& call : calls) {
        CapturedOutcome outcome;
        call(capture(outcome));
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_FALSE(outcome.success);
        EXPECT_EQ(outcome.result, SVHttpResult(json("请检查网络")));
    }
    context.loop.runUntilIdle();
    EXPECT_EQ(server.requestCount(), 0u);
}

namespace {

SVChatTurn turn(std::string question, bool finished, std::string answer = {}) {
    auto made = std::make_shared<SVAIContentModel>();
    made->setQuestion(std::move(question));
    made->setIsFinished(finished);
    made->setAnswer(std::move(answer));
    return made;
}

struct ChatCapture {
    std::vector<std::string> answers;
    int failures = 0;
};

SVChatCallback captureChat(ChatCapture& capture) {
    return [&capture](bool success, const std::variant<SVChatTurn, SVError>& result) {
        if (!success) {
            ++capture.failures;
            return;
        }
        const auto& current = std::get<SVChatTurn>(result);
        capture.answers.push_back(current->answer() + (current->isFinished() ? " [finished]" : ""));
    };
}

} // namespace

TEST_F(HttpClientFixture, TheChatSendsTheLastFiveTurnsEnciphered) {
    server.on("POST", "/api/chat", {200, "text/event-stream", ""});
    std::vector<SVChatTurn> turns;
    for (int i = 1; i <= 6; ++i)
        turns.push_back(turn("q" + std::to_string(i), true, "a" + std::to_string(i)));
    auto current = turn("q7", false);
    turns.push_back(current);
    ChatCapture capture;
    SVHttpRequestManager::sharedInstance().chatGPT(turns, current, captureChat(capture));
    ASSERT_TRUE(context.loop.pumpUntil([&] { return !capture.answers.empty(); }, 10));

    json expected = json::array();
    for (int i = 3; i <= 6; ++i) {
        expected.push_back({{"role", "user"}, {"content", "q" + std::to_string(i)}});
        expected.push_back({{"role", "assistant"}, {"content", "a" + std::to_string(i)}});
    }
    expected.push_back({{"role", "user"}, {"content", "q7"}});
    const auto seen = server.requests().at(0);
    EXPECT_EQ(seen.body, NSStringQZ::AES128ECBEncryptWithKey(expected.dump(), "vextrol_19940817").value());
    EXPECT_EQ(seen.header("Accept"), "text/event-stream");
    EXPECT_EQ(seen.header("Content-Type"), "application/json");
}

TEST_F(HttpClientFixture, EachAnswerPieceIsReportedAndThenTheFinishedTurn) {
    server.on(
        "POST", "/api/chat",
        {200, "text/event-stream",
         R"({"data":{"text":"a"}}=====end=====not json=====end====={"data":{"text":"ab"}}=====end====={"data":1}=====end====={"data":{"text":"abc"}})"});
    auto current = turn("q", false);
    ChatCapture capture;
    SVHttpRequestManager::sharedInstance().chatGPT({current}, current, captureChat(capture));
    ASSERT_TRUE(context.loop.pumpUntil([&] { return !capture.answers.empty(); }, 10));
    EXPECT_EQ(capture.answers, std::vector<std::string>{"a"});
    context.loop.advance(0.005);
    context.loop.advance(0.005);
    context.loop.advance(0.005);
    EXPECT_EQ(capture.answers, (std::vector<std::string>{"a", "ab", "abc", "abc [finished]"}));
    context.loop.advance(1);
    EXPECT_EQ(capture.answers.size(), 4u);
}

TEST_F(HttpClientFixture, AFinishedTurnGetsNoExtraReport) {
    server.on("POST", "/api/chat", {200, "text/event-stream", R"({"data":{"text":"x"}})"});
    auto current = turn("q", true);
    ChatCapture capture;
    SVHttpRequestManager::sharedInstance().chatGPT({current}, current, captureChat(capture));
    ASSERT_TRUE(context.loop.pumpUntil([&] { return !capture.answers.empty(); }, 10));
    context.loop.advance(1);
    EXPECT_EQ(capture.answers, std::vector<std::string>{"x [finished]"});
}

TEST_F(HttpClientFixture, AFailedChatTransferIsReportedOnce) {
    server.on("POST", "/api/chat", {200, "text/event-stream", "x", false, true});
    auto current = turn("q", false);
    ChatCapture capture;
    SVHttpRequestManager::sharedInstance().chatGPT({current}, current, captureChat(capture));
    ASSERT_TRUE(context.loop.pumpUntil([&] { return capture.failures > 0; }, 10));
    context.loop.advance(1);
    EXPECT_EQ(capture.failures, 1);
    EXPECT_TRUE(capture.answers.empty());
}

namespace {
struct RereadCase {
    const char* name;
    double timeout;
    std::size_t reports;
};
const RereadCase kRereadCases[] = {
    {"StopsAtTheEndOfTheBody", 60, 3},
    {"StopsAfterTheTimeOut", 0.08, 2},
};
class Reread : public HttpClientFixture, public ::testing::WithParamInterface<RereadCase> {};
} // namespace

TEST_P(Reread, ReadsTheAnswerInChunksAndDoesNotStartAgain) {
    // 3000 bytes: chunks of 1024, 1024 and 952.
    std::string body = R"({"data":{"text":"zero"}}=====end====={"data":{"text":"one"}}=====end=====)";
    body += std::string(3000 - body.size(), 'p');
    server.on("GET", "/api/stream", {200, "text/event-stream", body});
    platform::HttpRequest request;
    request.url = server.baseUrl() + "/api/stream";
    request.timeout = GetParam().timeout;
    auto current = turn("q", false);
    ChatCapture capture;
    SVHttpRequestManager::sharedInstance().resumeDataTaskWithRequest(
        request, context.service<platform::HttpTransport>(), current, captureChat(capture));
    ASSERT_TRUE(context.loop.pumpUntil([&] { return !capture.answers.empty(); }, 10));
    EXPECT_EQ(capture.answers.front(), "one");
    for (int i = 0; i < 10; ++i)
        context.loop.advance(0.05);
    EXPECT_EQ(capture.answers.size(), GetParam().reports);
    context.loop.pumpUntil([] { return false; }, 0.1);
    EXPECT_EQ(server.requestCount(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Bounds, Reread, ::testing::ValuesIn(kRereadCases),
                         [](const auto& info) { return std::string(info.param.name); });
