// The semantic reply: what is spoken for each shape of "dm", and the widget's link played only when the
// speech's first change says it ended.
#include "voice/SVSemanticManager.h"

#include "support/TestContext.h"
#include "translate/RWTTSManager.h"
#include "translate/SVWebSpeechPlayer.h"
#include "voice/AppAudioTool.h"

#include <gtest/gtest.h>

namespace {

using nlohmann::ordered_json;

// The speech object with the synthesiser left out: what it was asked to say.
class SpeakingTTS : public RWTTSManager {
public:
    // Records the text and still passes it to the base class, so the rest of the speech object
    // works with its usual state.
    void setSpeakString(const std::string& text) override {
        spoken.push_back(text);
        RWTTSManager::setSpeakString(text);
    }
    // Does not call the base class, so no speech begins and none ends by itself. A test has to
    // raise the start, pause, cancel or finish on its own.
    void startSpeak() override { ++starts; }

    std::vector<std::string> spoken;
    int starts = 0;
};

class SVSemanticManagerTest : public ::testing::Test {
protected:
    // What the stream player was given to play; empty while nothing streamed.
    static std::vector<std::string> streamed() {
        const SVWebSpeechPlayer* player = AppAudioTool::sharedManager().avPlayer();
        return player ? player->items() : std::vector<std::string>{};
    }

    platform::TestContext context;
    // Declared after the context because its initialiser uses it. The context owns the object, and
    // the manager under test finds it in place of the normal speech object.
    SpeakingTTS& tts = context.setShared<RWTTSManager>(std::make_unique<SpeakingTTS>());
};

TEST_F(SVSemanticManagerTest, TheReplysWordsOrAPleaToSayItAgainAreSpoken) {
    const std::string plea = "我听不懂你说什么，可以换个说法吗？";
    struct Case {
        const char* name;
        ordered_json dm;
        std::string spoken;
    };
    // The plea is spoken only when neither words nor a task can be read as text. With a task but
    // no words an empty text is spoken instead, and members of the wrong type count as missing.
    const Case cases[] = {
        {"words", {{"nlg", "今天晴"}, {"task", "天气"}}, "今天晴"},
        {"words without a task", {{"nlg", "好的"}}, "好的"},
        {"empty words and task", {{"nlg", ""}, {"task", ""}}, plea},
        {"nothing", ordered_json::object(), plea},
        {"no object", ordered_json(), plea},
        {"a list", ordered_json::array({"nlg"}), plea},
        {"members of other types", {{"nlg", 5}, {"task", {"笑话"}}}, plea},
        {"a task without words", {{"task", "笑话"}}, ""},
    };
    for (const Case& c : cases) {
        tts.spoken.clear();
        tts.starts = 0;
        SVSemanticManager::sharedInstance().analysisData(c.dm);
        // The whole list is compared, so a second text for the same reply would fail even if the
        // first was right.
        EXPECT_EQ(tts.spoken, std::vector<std::string>{c.spoken}) << c.name;
        EXPECT_EQ(tts.starts, 1) << c.name;
    }
}

TEST_F(SVSemanticManagerTest, TheLinkPlaysOnlyWhenTheFirstChangeIsTheEnd) {
    const std::string link = "http://127.0.0.1:1/story.mp3";
    // The widget carries two links; only the first may be played.
    const ordered_json dm = {
        {"nlg", "讲个故事"},
        {"task", "故事"},
        {"widget", {{"content", ordered_json::array({{{"linkUrl", link}}, {{"linkUrl", "x"}}})}}}};
    struct Case {
        const char* name;
        void (RWTTSManager::*first)();
        bool played;
    };
    // Each case names the event to raise first. A cancel counts as an end just as a finish does,
    // whereas a start or a pause uses up the block without playing.
    const Case cases[] = {{"heard to its end", &RWTTSManager::speechDidFinish, true},
                          {"cancelled", &RWTTSManager::speechDidCancel, true},
                          {"started", &RWTTSManager::speechDidStart, false},
                          {"paused", &RWTTSManager::speechDidPause, false}};
    for (const Case& c : cases) {
        // A new context for each case, so that no link played by an earlier one shows in the
        // streamed list.
        platform::TestContext each;
        auto& speech = each.setShared<RWTTSManager>(std::make_unique<SpeakingTTS>());
        SVSemanticManager::sharedInstance().analysisData(dm);
        (speech.*c.first)();
        // The block went at its first call: a later end plays nothing.
        speech.speechDidFinish();
        EXPECT_EQ(streamed(), c.played ? std::vector<std::string>{link} : std::vector<std::string>{})
            << c.name;
    }
}

TEST_F(SVSemanticManagerTest, WithoutALinkTheSpeechsCallbackIsLeftAlone) {
    int calls = 0;
    // Set before the replies are analysed. If one of them put its own block in place, this counter
    // would stay at 0.
    tts.setCompleteBlock([&](std::int64_t) { ++calls; });
    // The widget is missing, its list is empty, its link is empty, or its content is not a list.
    // In each case there is nothing to play, so nothing may be hooked to the speech's end.
    const ordered_json withoutLink[] = {
        {{"nlg", "好"}},
        {{"nlg", "好"}, {"widget", {{"content", ordered_json::array()}}}},
        {{"nlg", "好"}, {"widget", {{"content", ordered_json::array({{{"linkUrl", ""}}})}}}},
        {{"nlg", "好"}, {"widget", {{"content", "not a list"}}}}};
    for (const ordered_json& dm : withoutLink)
        SVSemanticManager::sharedInstance().analysisData(dm);
    tts.speechDidFinish();
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(streamed().empty());
}

} // namespace
