#include "voice/VoiceOutputBed.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace {

using voicetest::VoiceOutputBed;

// A query value as the client percent-escaped it.
std::string queryValue(const std::string& target, const std::string& name) {
    const auto start = target.find(name + "=");
    if (start == std::string::npos) return {};
    std::string raw = target.substr(start + name.size() + 1);
    raw = raw.substr(0, raw.find('&'));
    std::string value;
    for (std::size_t i = 0; i < raw.size(); ++i) {
        if (raw[i] == '%' && i + 2 < raw.size()) {
            value += static_cast<char>(std::stoi(raw.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            value += raw[i];
        }
    }
    return value;
}

// The back end translates by bracketing; `echo` is the source text it says it received.
test::ScriptedReply translation(const std::string& echo) {
    nlohmann::json reply = {
        {"rc", 0}, {"msg", "ok"}, {"data", {{"text", echo}, {"transText", "T(" + echo + ")"}}}};
    return {200, "application/json", reply.dump()};
}

struct TranslationBed : VoiceOutputBed {
    TranslationBed() {
        server.on("POST", "/api", test::ScriptedReply{200, "application/json", "{}"});
        server.on("GET", "/api/translate", [](const test::RecordedRequest& request) {
            return translation(queryValue(request.target, "text"));
        });
    }
    std::vector<std::string> requestedTexts() {
        std::vector<std::string> texts;
        for (const auto& request : server.requests())
            if (request.path == "/api/translate") texts.push_back(queryValue(request.target, "text"));
        return texts;
    }
    std::string yiText() { return bed.popup.popupWindow().popContentView().yiText(); }
};

TEST(VoiceTranslation, PhrasesAreTranslatedOneAfterTheOther) {
    TranslationBed t;
    t.bed.press(37);
    t.bed.client.notify("Hello. Wor", 0);
    EXPECT_EQ(t.bed.controller.phraseArray(), (std::vector<std::string>{"Hello.", " Wor"}));
    ASSERT_TRUE(t.await([&] { return t.client->handled == 2; }));
    EXPECT_EQ(t.requestedTexts(), (std::vector<std::string>{"Hello.", " Wor"}));
    EXPECT_EQ(t.yiText(), "T(Hello.)T( Wor)");
    EXPECT_EQ(t.bed.controller.yiResultText(), "T(Hello.)");
    EXPECT_EQ(t.bed.controller.currentTranslateIndex(), 1);
}

TEST(VoiceTranslation, EveryPhraseEndSplitsAndOnlyTheCurrentPhraseIsAsked) {
    TranslationBed t;
    t.bed.press(37);
    t.bed.client.notify("一。二？三！4?5!6^7", 0);
    EXPECT_EQ(t.bed.controller.phraseArray(),
              (std::vector<std::string>{"一。", "二？", "三！", "4?", "5!", "6", "7"}));
    ASSERT_TRUE(t.await([&] { return t.client->handled >= 1; }));
    EXPECT_EQ(t.requestedTexts().front(), "一。");
}

TEST(VoiceTranslation, AFinalResultWithTheKeyHeldIsNotPasted) {
    TranslationBed t;
    t.bed.press(37);
    t.bed.client.notify("你好。", 2);
    t.bed.client.deliver("你好。", true);
    ASSERT_TRUE(t.await([&] { return t.client->handled == 1; }));
    EXPECT_EQ(t.requestedTexts(), (std::vector<std::string>{"你好。"}));
    t.bed.press(38);
    EXPECT_TRUE(t.bed.controller.outputs.empty());
}

TEST(VoiceTranslation, AfterKeyUpTheWholeTextIsTranslatedAndPasted) {
    TranslationBed t;
    t.bed.press(37);
    t.bed.client.notify("Hello. Wor", 0);
    ASSERT_TRUE(t.await([&] { return t.client->handled == 2; }));
    t.bed.press(38);
    t.bed.client.notify("Hello. World.", 2);
    t.bed.client.deliver("Hello. World.", true);
    ASSERT_TRUE(t.await([&] { return t.client->handled == 3; }));
    EXPECT_EQ(t.requestedTexts().back(), "Hello. World.");
    EXPECT_EQ(t.bed.controller.outputs, (std::vector<std::string>{"T(Hello. World.)"}));
    EXPECT_EQ(t.bed.pasteboard().firstString(), "T(Hello. World.)");
}

TEST(VoiceTranslation, AReplyForAnotherTextIsDropped) {
    TranslationBed t;
    t.server.on("GET", "/api/translate", [](const test::RecordedRequest&) { return translation("别的"); });
    t.bed.press(37);
    t.bed.press(38);
    t.bed.client.notify("你好", 2);
    ASSERT_TRUE(t.await([&] { return t.client->handled == 1; }));
    EXPECT_EQ(t.yiText(), "");
    EXPECT_TRUE(t.bed.controller.outputs.empty());
}

TEST(VoiceTranslation, NoticesOutsideTranslationAreIgnored) {
    TranslationBed t;
    t.bed.press(33);
    t.bed.client.notify("你好。", 0);
    EXPECT_TRUE(t.bed.controller.phraseArray().empty());
    t.bed.context.loop.advance(0.1);
    EXPECT_EQ(t.server.requestCount(), 0u);
}

TEST(OneShotTranslation, SendsTheTextWithoutLineBreaksFromTheServersChineseCode) {
    TranslationBed t;
    std::optional<std::pair<bool, std::string>> answer;
    t.bed.controller.requestTranslateText("你\r\n好", "ZH_TW", "EN",
                                          [&](bool success, const std::string& text) {
                                              answer = {success, text};
                                          });
    ASSERT_TRUE(t.await([&] { return answer.has_value(); }));
    EXPECT_EQ(*answer, std::make_pair(true, std::string("T(你好)")));
    const auto target = t.server.requests().at(0).target;
    EXPECT_EQ(queryValue(target, "from"), "ZH_CN");
    EXPECT_EQ(queryValue(target, "to"), "EN");
}

TEST(OneShotTranslation, AnEmptyTextAnswersAtOnceWithoutARequest) {
    TranslationBed t;
    std::optional<std::pair<bool, std::string>> answer;
    t.bed.controller.requestTranslateText("", "EN", "ZH_CN", [&](bool success, const std::string& text) {
        answer = {success, text};
    });
    EXPECT_EQ(answer, std::make_pair(false, std::string()));
    t.bed.context.loop.advance(0.1);
    EXPECT_EQ(t.server.requestCount(), 0u);
}

} // namespace
