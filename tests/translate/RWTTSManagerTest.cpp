// The speech object over the test synthesiser: the statuses its callback sees, the answers of its pause
// and stop, the end notification, and the settings of each new utterance.
#include "translate/RWTTSManager.h"

#include "platform/foundation/StringTables.h"
#include "platform/speech/FakeSpeechSynthesizer.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

// The speech object over a fresh context, with its callback and the end notification recorded.
// Both lambdas capture `this`, so a bed must stay where it was built. The context is declared
// first because the other members are taken from it.
struct SpeechBed {
    platform::TestContext context;
    // The unchecked cast relies on the test context providing the fake synthesiser as its speech
    // service.
    platform::FakeSpeechSynthesizer& synth =
        static_cast<platform::FakeSpeechSynthesizer&>(context.service<platform::SpeechSynthesizer>());
    RWTTSManager& tts = RWTTSManager::sharedInstance();
    std::vector<std::int64_t> statuses;
    int completions = 0;
    platform::ObserverToken observer = context.notificationCenter().addObserver(
        RWTTSManager::kPlayCompleteNotification, [this](const platform::Notification&) { ++completions; });

    SpeechBed() {
        tts.setCompleteBlock([this](std::int64_t status) { statuses.push_back(status); });
    }
};

// One scripted run and what it must leave behind. `answers` holds one entry for each pause or stop
// step, in step order; the other steps return nothing to compare. `spoken` counts the utterances
// that reached the synthesiser, and `completions` the end notifications.
struct Case {
    const char* name;
    std::vector<std::string> steps;
    std::vector<bool> answers;
    std::vector<std::int64_t> statuses;
    int completions;
    std::size_t spoken;
    std::int64_t finalStatus;
};

// In these rows 1 means started, 2 paused, 3 continued and 4 ended. In "start while paused stops",
// the first start gives 1, the pause answers true and gives 2, and the second start gives 4
// instead of resuming; no completion is posted, as only a natural end does that. Boundaries 0 and
// 1 are accepted while speaking, but 2 is refused, so "boundary 2" has two false answers and its
// status stays 1.
const Case kCases[] = {
    {"natural end", {"text", "start", "finish"}, {}, {1, 4}, 1, 1, 4},
    {"start during speech stops it", {"text", "start", "start"}, {}, {1, 4}, 0, 1, 4},
    {"the start after the stop speaks", {"text", "start", "start", "text", "start"}, {}, {1, 4, 1}, 0, 2, 1},
    {"start while paused stops", {"text", "start", "pause0", "start"}, {true}, {1, 2, 4}, 0, 1, 4},
    {"refused pause", {"pause0", "text", "pause1"}, {false, false}, {}, 0, 0, 0},
    {"boundary 2", {"text", "start", "pause2", "stop2"}, {false, false}, {1}, 0, 1, 1},
    {"cancel posts nothing", {"text", "start", "stop0"}, {true}, {1, 4}, 0, 1, 4},
    {"stop at a word", {"text", "start", "stop1", "stop1"}, {true, false}, {1, 4}, 0, 1, 4},
    {"pause continue end", {"text", "start", "pause1", "continue", "finish"}, {true}, {1, 2, 3, 4}, 1, 1, 4},
};

TEST(RWTTSManager, FollowsTheSynthesiserAsTheTableSays) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A new bed for each row keeps statuses and counts of one row out of the next.
        SpeechBed bed;
        std::vector<bool> answers;
        for (const std::string& step : c.steps) {
            if (step == "text") bed.tts.setSpeakString("你好，世界");
            if (step == "start") bed.tts.startSpeak();
            if (step == "finish") bed.synth.finishSpeaking();
            if (step == "continue") bed.tts.continueSpeak();
            // The last character of the step is the boundary: "pause2" calls pauseSpeak(2). Only
            // single digits work this way.
            if (step.starts_with("pause")) answers.push_back(bed.tts.pauseSpeak(step.back() - '0'));
            if (step.starts_with("stop")) answers.push_back(bed.tts.stopSpeak(step.back() - '0'));
            // Pending loop work is finished after each step, so the next step acts on the settled
            // state and not on a queued one.
            bed.context.loop.runUntilIdle();
        }
        EXPECT_EQ(answers, c.answers);
        EXPECT_EQ(bed.statuses, c.statuses);
        EXPECT_EQ(bed.completions, c.completions);
        EXPECT_EQ(bed.synth.utterances().size(), c.spoken);
        EXPECT_EQ(bed.tts.currentStatus(), c.finalStatus);
    }
}

TEST(RWTTSManager, EachTextIsANewUtteranceWithTheStandardSettings) {
    SpeechBed bed;
    // No language is set before the first utterance, which is expected to take zh-Hans, the first
    // in this list.
    bed.context.setShared<platform::StringTables>(
        std::make_unique<platform::StringTables>(std::vector<std::string>{"zh-Hans", "en-US"}));
    bed.tts.setSpeakString("一");
    bed.tts.startSpeak();
    // The first utterance has to end here, because a start during speech would stop it and speak
    // nothing new.
    bed.synth.finishSpeaking();
    bed.tts.setLanguage("ja");
    bed.tts.setSpeakAttributedString(ui::AttributedString("二"));
    bed.tts.startSpeak();
    ASSERT_EQ(bed.synth.utterances().size(), 2u);
    const auto& first = bed.synth.utterances()[0];
    EXPECT_EQ(first.text, "一");
    EXPECT_EQ(first.language, "zh-Hans");
    EXPECT_EQ(first.rate, platform::SpeechUtterance::kDefaultRate);
    EXPECT_EQ(first.pitchMultiplier, 1.0);
    EXPECT_EQ(first.volume, 1.0);
    EXPECT_EQ(first.preUtteranceDelay, 0.0);
    EXPECT_EQ(first.postUtteranceDelay, 0.5);
    EXPECT_EQ(bed.synth.utterances()[1].text, "二");
    EXPECT_EQ(bed.synth.utterances()[1].language, "ja");
    // The plain and the attributed text are kept apart: setting the second leaves the first
    // readable as it was.
    EXPECT_EQ(bed.tts.speakString(), "一");
    EXPECT_EQ(bed.tts.speakAttributedString().string(), "二");
}

// A pause from another thread gets its answer at once, while its effect waits until the loop runs.
TEST(RWTTSManager, APauseFromAnotherThreadActsOnTheMainLoopInCallOrder) {
    SpeechBed bed;
    bed.tts.setSpeakString("text");
    bed.tts.startSpeak();
    bed.context.loop.runUntilIdle();
    // `first` and `refused` begin with the opposite of the expected answer, so a call that never
    // assigned them would fail the test.
    bool first = false;
    bool second = true;
    bool refused = true;
    std::thread queue([&] {
        first = bed.tts.pauseSpeak(0);
        refused = bed.tts.pauseSpeak(7);
        second = bed.tts.pauseSpeak(1);
    });
    // The loop does not run during the join, so a pause that waited for the loop would hang here.
    // The join also makes the plain bools readable without a lock.
    queue.join();
    EXPECT_TRUE(first);
    EXPECT_FALSE(refused);
    // The accepted pause is still only queued, so the status remains 1 until the loop runs below.
    EXPECT_EQ(bed.tts.currentStatus(), 1);
    EXPECT_FALSE(bed.synth.isPaused());
    bed.context.loop.runUntilIdle();
    EXPECT_TRUE(bed.synth.isPaused());
    EXPECT_EQ(bed.tts.currentStatus(), 2);
    EXPECT_EQ(bed.statuses, (std::vector<std::int64_t>{1, 2}));
}

} // namespace
