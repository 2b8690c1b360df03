// The espeak-ng engine speaking into a recording output: audible speech of a plausible length with its
// words in order, pauses that lose nothing, stops that end at once.
#include "platform/speech/espeak/EspeakSpeechSynthesizer.h"

#include "platform/audio/RecordingPcmOutput.h"
#include "support/TestContext.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// Limit passed to both wait helpers below. They return as soon as their condition holds, so a
// passing test does not sit the limit out.
constexpr double kWait = 20;
// 10 ms at the engine's rate: what goes out after a pause or stop was asked, and about how much two
// speakings of one text may differ, as the engine carries a little state from one to the next.
constexpr std::size_t kOnePiece = 221;

// Keeps the callbacks as strings in arrival order, so a test can compare a whole sequence at once.
// Word positions go into a list of their own, otherwise the number of words would have to appear
// in each expected sequence.
class EventLog : public SpeechSynthesizer::Delegate {
public:
    void speechDidStart() override { events.push_back("start"); }
    void speechDidFinish() override { events.push_back("finish"); }
    void speechDidPause() override { events.push_back("pause"); }
    void speechDidContinue() override { events.push_back("continue"); }
    void speechDidCancel() override { events.push_back("cancel"); }
    void speechWillSpeakWord(std::size_t position, std::size_t) override { words.push_back(position); }
    bool saw(const std::string& event) const { return std::ranges::find(events, event) != events.end(); }

    std::vector<std::string> events;
    std::vector<std::size_t> words;
};

// Callbacks reach the log while the loop is pumped, so a test has to wait through the helpers
// rather than look straight after a call.
class EspeakTest : public ::testing::Test {
protected:
    EspeakTest() {
        synth.setDelegate(&log);
        // A held writer posts nothing itself: wake the loop so a waiting test looks again.
        output.setOnHold([this] { context.loop.post([] {}); });
    }
    // Runs before the members are destroyed, so a writer still held when an ASSERT ends a test
    // early is let go before the synthesizer goes away.
    ~EspeakTest() override { output.release(); }

    SpeechUtterance utterance(std::string text, std::string language) {
        SpeechUtterance u;
        u.text = std::move(text);
        u.language = std::move(language);
        return u;
    }
    // Looks through the whole log, so an event left from an earlier speaking satisfies the wait at
    // once. Clear the events before speaking again.
    bool await(const std::string& event) {
        return context.loop.pumpUntil([&] { return log.saw(event); }, kWait);
    }
    // True once the writer has stopped at the sample given to holdAt. The empty task posted from
    // the constructor is what makes pumpUntil check again.
    bool awaitHold() {
        return context.loop.pumpUntil([&] { return output.isHolding(); }, kWait);
    }
    // Counts the newest stream only, and needs at least one stream to exist.
    std::size_t length() const { return output.recording(output.streamCount() - 1).samples.size(); }
    // Samples of a full speaking of the text, for comparison.
    std::size_t spokenLength(const SpeechUtterance& u) {
        synth.speakUtterance(u);
        EXPECT_TRUE(await("finish"));
        // Only the events are cleared. The word positions stay, and the word-boundary test counts
        // on that.
        log.events.clear();
        return length();
    }

    TestContext context;
    RecordingPcmOutput output{context.paths().temporary()};
    EspeakSpeechSynthesizer synth{context.loop, output};
    EventLog log;
};

TEST(EspeakVoices, LanguageCodesFindTheirVoice) {
    // Letter case and the separator do not matter, and a bare language gets a default region: EN
    // gives en-us, fr gives fr-fr. A script before the region changes the outcome: zh-HK gives
    // yue, but zh-Hant-HK gives cmn.
    const std::pair<const char*, const char*> cases[] = {
        {"zh-Hans", "cmn"}, {"ZH_CN", "cmn"},   {"zh-Hant-HK", "cmn"}, {"zh-HK", "yue"}, {"en-US", "en-us"},
        {"EN", "en-us"},    {"en-GB", "en-gb"}, {"ja-JP", "ja"},       {"fr", "fr-fr"},  {"english", ""},
        {"xx", ""},         {"", ""},
    };
    for (const auto& [code, voice] : cases)
        EXPECT_EQ(EspeakSpeechSynthesizer::voiceForLanguage(code), voice) << code;
}

TEST_F(EspeakTest, EnglishAndChineseSentencesAreSpokenWordByWord) {
    struct Case {
        const char* text;
        const char* language;
        std::size_t minimumWords;
    };
    const Case cases[] = {{"The quick brown fox jumps over the lazy dog.", "en-US", 9},
                          {"今天天气很好，我们去公园散步。", "zh-Hans", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Assigned in place, so the pointer the synthesizer holds stays valid while both lists
        // start empty for this case.
        log = {};
        synth.speakUtterance(utterance(c.text, c.language));
        // True before the loop has been pumped, so the state changes within the call and does not
        // wait for the start callback.
        EXPECT_TRUE(synth.isSpeaking());
        ASSERT_TRUE(await("finish"));
        EXPECT_FALSE(synth.isSpeaking());
        EXPECT_EQ(log.events, (std::vector<std::string>{"start", "finish"}));
        const auto r = output.recording(output.streamCount() - 1);
        EXPECT_TRUE(r.closed);
        const double seconds = double(r.samples.size()) / r.format.sampleRate;
        EXPECT_GT(seconds, 1.0);
        EXPECT_LT(seconds, 10.0);
        // With a projection, max returns the original sample and not its magnitude, so a loudest
        // sample of -9000 comes back negative and abs is needed again below. Widening to int keeps
        // the magnitude of -32768 representable.
        const auto loudest = std::ranges::max(r.samples, {}, [](std::int16_t s) { return std::abs(int(s)); });
        EXPECT_GT(std::abs(int(loudest)), 3000);
        EXPECT_GE(log.words.size(), c.minimumWords);
        EXPECT_TRUE(std::ranges::is_sorted(log.words)) << ::testing::PrintToString(log.words);
    }
}

TEST_F(EspeakTest, APauseAndContinueLoseNothing) {
    const SpeechUtterance u = utterance("One two three four five six seven.", "en");
    // Measured first, because the hold position and the final comparison both derive from it.
    const std::size_t whole = spokenLength(u);
    const std::size_t hold = whole / 3;
    // Set before speaking, so the writer stops at a known sample and the pause is asked for while
    // it stands there. Without the hold the pause would race the writer. If the whole is 30000
    // samples, the hold is at 10000 and at most 10221 may be recorded at the pause.
    output.holdAt(hold);
    synth.speakUtterance(u);
    ASSERT_TRUE(awaitHold());
    ASSERT_TRUE(synth.pauseSpeakingAtBoundary(SpeechBoundary::Immediate));
    // A second request is refused while the first is still pending, before any pause has been
    // reported.
    EXPECT_FALSE(synth.pauseSpeakingAtBoundary(SpeechBoundary::Immediate));
    output.release();
    ASSERT_TRUE(await("pause"));
    EXPECT_LE(length(), hold + kOnePiece);
    EXPECT_TRUE(synth.isPaused());
    ASSERT_TRUE(synth.continueSpeaking());
    ASSERT_TRUE(await("finish"));
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "pause", "continue", "finish"}));
    // length() reads the newest stream only, so this also shows that the continued speech is added
    // to the recording begun before the pause.
    EXPECT_NEAR(double(length()), double(whole), kOnePiece);
}

TEST_F(EspeakTest, AnImmediateStopEndsAtOnceAndDropsTheQueue) {
    // Half a second at 22050 samples a second, 11025 samples, so the recording may hold 11246 at
    // most after the stop.
    const std::size_t hold = 22050 / 2;
    output.holdAt(hold);
    synth.speakUtterance(utterance("A sentence long enough to be stopped half way through it.", "en"));
    synth.speakUtterance(utterance("Never spoken.", "en"));
    ASSERT_TRUE(awaitHold());
    ASSERT_TRUE(synth.stopSpeakingAtBoundary(SpeechBoundary::Immediate));
    output.release();
    ASSERT_TRUE(await("cancel"));
    // Runs what is still posted, so that a late finish, or a start of the queued utterance, would
    // show in the log before it is compared.
    context.loop.runUntilIdle();
    EXPECT_EQ(log.events, (std::vector<std::string>{"start", "cancel"}));
    EXPECT_FALSE(synth.isSpeaking());
    EXPECT_LE(length(), hold + kOnePiece);
    EXPECT_EQ(output.recording(0).flushes, 1u);
    EXPECT_EQ(output.streamCount(), 1u);
    EXPECT_FALSE(synth.stopSpeakingAtBoundary(SpeechBoundary::Immediate));
}

TEST_F(EspeakTest, APauseAtTheNextWordStopsThereAndGoesOnFromIt) {
    const SpeechUtterance u = utterance("One two three four five six seven.", "en");
    const std::size_t whole = spokenLength(u);
    const std::size_t wordsBefore = log.words.size();
    output.holdAt(whole / 3);
    synth.speakUtterance(u);
    ASSERT_TRUE(awaitHold());
    ASSERT_TRUE(synth.pauseSpeakingAtBoundary(SpeechBoundary::Word));
    output.release();
    ASSERT_TRUE(await("pause"));
    // The speech runs on past the hold to reach a word boundary, where an immediate pause may add
    // one piece at most.
    EXPECT_GT(length(), whole / 3);
    ASSERT_TRUE(synth.continueSpeaking());
    ASSERT_TRUE(await("finish"));
    EXPECT_NEAR(double(length()), double(whole), kOnePiece);
    // The log holds the words of both speakings. With seven reported in the first, the total must
    // be 14; a word reported again on continuing would make it 15.
    EXPECT_EQ(log.words.size(), 2 * wordsBefore);
}

} // namespace
