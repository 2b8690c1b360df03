/*
 * Drives the speech recognition wrapper against a fake dictation engine that records each call and
 * plays back results and errors. Settings and codes flow from the wrapper to the engine, and
 * results come back from the engine's thread through the main loop to the block the client set.
 * The wrapper is a shared instance that configures the engine when it is created, so a test
 * prepares configuration and return codes before first asking for it. The last test runs with no
 * engine installed at all.
 */
#include "voice/IFlyASRManager.h"

#include "platform/dictation/FakeDictationEngine.h"
#include "support/AppLogText.h"
#include "support/LogCapture.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

using platform::FakeDictationEngine;

class IFlyASRManagerTest : public ::testing::Test {
protected:
    // Declared before the engine, whose initialiser installs the fake in this context; members are
    // initialised in the order of declaration.
    platform::TestContext context;
    FakeDictationEngine& engine =
        context.setService<platform::DictationEngine>(std::make_unique<FakeDictationEngine>());
    IFlyASRManager& manager() { return IFlyASRManager::sharedInstance(); }
};

TEST_F(IFlyASRManagerTest, ConfiguresTheEngineOnceAndSetsUpItsRecogniser) {
    context.config().set("xunFeiAppSecret", "5e1e3c8327b4725b3cc04e9d398fe920");
    // The second call must find the same instance, so the engine sees one configuration and not
    // two.
    manager();
    manager();
    const auto configs = engine.configs();
    ASSERT_EQ(configs.size(), 1u);
    EXPECT_EQ(configs[0].appId, context.config().value("xunFeiAppId"));
    EXPECT_EQ(configs[0].apiKey, context.config().value("xunFeiAppKey"));
    EXPECT_EQ(configs[0].apiSecret, "5e1e3c8327b4725b3cc04e9d398fe920");
    EXPECT_EQ(configs[0].workingDirectory, "./");
    EXPECT_EQ(configs[0].logLevel, 100);
    const auto calls = engine.recognizer(0)->calls();
    EXPECT_EQ(calls.language, "zh_cn");
    EXPECT_EQ(calls.domain, "iat");
    EXPECT_EQ(calls.accent, "mandarin");
    EXPECT_EQ(calls.rlang, "zh-cn");
    EXPECT_EQ(calls.vadEos, 6000);
    EXPECT_EQ(calls.ptt, true);
    EXPECT_EQ(calls.dwa, "wpgs");
}

TEST_F(IFlyASRManagerTest, ARefusedInitIsIgnored) {
    // The codes are for init, start and stop, in that order. A refused init does not stop a later
    // start from succeeding.
    engine.setCodes(10407, 0, 0);
    EXPECT_TRUE(manager().startAsr());
}

TEST_F(IFlyASRManagerTest, StartAndStopAnswerWhetherTheEngineAcceptedThem) {
    struct Case {
        int start, stop;
        bool started, stopped;
    };
    // Code 0 means accepted and any other code tried here gives false. Start and stop are judged
    // apart: in the second case start is refused, yet stop still answers true.
    for (const Case c : {Case{0, 0, true, true}, Case{18000, 0, false, true}, Case{0, 10108, true, false}}) {
        engine.setCodes(0, c.start, c.stop);
        EXPECT_EQ(manager().startAsr(), c.started);
        manager().sendPcmData({1, 2, 3});
        EXPECT_EQ(manager().stopAsr(), c.stopped);
    }
    const auto calls = engine.recognizer(0)->calls();
    EXPECT_EQ(calls.starts, 3);
    // Three writes for three rounds show that audio is passed on even after the refused start.
    EXPECT_EQ(calls.writes.size(), 3u);
    EXPECT_EQ(calls.stops, (std::vector<bool>{false, false, false}));
}

TEST_F(IFlyASRManagerTest, TheClientSetsLanguageAndPunctuation) {
    manager().setRlang("zh-hk");
    manager().setPtt(false);
    EXPECT_EQ(engine.recognizer(0)->calls().rlang, "zh-hk");
    EXPECT_EQ(engine.recognizer(0)->calls().ptt, false);
}

TEST_F(IFlyASRManagerTest, ResultsFromTheEngineThreadReachTheBlockOnTheMainLoopInOrder) {
    std::vector<std::pair<int, std::string>> results;
    // Once set, this flag stays set, so a single delivery off the main thread fails the test even
    // if later ones are right.
    bool offMain = false;
    manager().setRecognitionResultBlock([&](int status, const std::string& text) {
        offMain = offMain || !context.loop.isMainThread();
        results.emplace_back(status, text);
    });
    engine.playResult(0, "你好");
    engine.playResult(1, "你好世界");
    engine.playResult(2, "你好世界。");
    // The results wait on the main loop and reach the block only while it is pumped.
    ASSERT_TRUE(context.loop.pumpUntil([&] { return results.size() == 3; }));
    EXPECT_EQ(results,
              (std::vector<std::pair<int, std::string>>{{0, "你好"}, {1, "你好世界"}, {2, "你好世界。"}}));
    EXPECT_FALSE(offMain);
}

TEST_F(IFlyASRManagerTest, AnErrorGivesNoResultAndNoLogLine) {
    platform::LogCapture platformLog;
    int results = 0;
    manager().setRecognitionResultBlock([&](int, const std::string&) { ++results; });
    // Creating the manager may already have logged something, so the log is compared with its text
    // just before the error.
    const std::string before = test::appLogText();
    engine.playError(10114, "session timeout");
    // Drain lets the engine finish first, and running the loop then handles whatever it posted.
    // Without both steps the zero count could be read too early.
    engine.drain();
    context.loop.runUntilIdle();
    EXPECT_EQ(results, 0);
    EXPECT_EQ(test::appLogText(), before);
    EXPECT_TRUE(platformLog.lines.empty());
}

TEST_F(IFlyASRManagerTest, AResultPostedBeforeTheWrapperWentReachesNoOne) {
    int results = 0;
    manager().setRecognitionResultBlock([&](int, const std::string&) { ++results; });
    engine.playResult(2, "晚了");
    // The order is the point of the test: the result is queued first, then the wrapper is dropped,
    // and only then does the loop run. Pumping before the drop would deliver the result.
    engine.drain();
    context.dropShared();
    context.loop.runUntilIdle();
    EXPECT_EQ(results, 0);
}

// Uses a plain context instead of the fixture, because the fixture always installs an engine.
TEST(IFlyASRManagerWithoutEngine, RefusesToStartAndDropsAudioWithOneLogLine) {
    platform::TestContext context;
    auto& manager = IFlyASRManager::sharedInstance();
    EXPECT_FALSE(manager.startAsr());
    manager.sendPcmData({1, 2});
    manager.sendPcmData({3, 4});
    EXPECT_FALSE(manager.stopAsr());
    manager.setRlang("zh-cn");
    const auto log = test::appLogText();
    const auto first = log.find("no dictation engine installed");
    ASSERT_NE(first, std::string::npos);
    // Searching again from one past the first hit shows that two starts and stops' worth of
    // refusals and both audio chunks left a single line.
    EXPECT_EQ(log.find("no dictation engine installed", first + 1), std::string::npos);
}
