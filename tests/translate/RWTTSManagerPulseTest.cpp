// The speech object over the real engine, heard through a private sound server with a null sink.
#include "platform/audio/pulse/PulsePcmOutput.h"
#include "platform/speech/espeak/EspeakSpeechSynthesizer.h"
#include "support/PrivatePulseServer.h"
#include "support/TestContext.h"
#include "translate/RWTTSManager.h"

#include <gtest/gtest.h>

namespace {

// Needs a real sound server, so it is skipped, not failed, where the program is missing or does
// not start.
TEST(RWTTSManagerPulse, SpeaksThroughASoundServerFromStartToEnd) {
    if (test::PrivatePulseServer::program().empty()) GTEST_SKIP() << "no pulseaudio program: skipped";
    platform::TestContext context;
    // The server works in a folder below the context's temporary one. Declared after the context,
    // it is destroyed before it.
    test::PrivatePulseServer server(context.paths().temporary() + "/pulse");
    if (!server.running()) GTEST_SKIP() << "pulseaudio does not start here: " << server.log();
    // The output is installed first because the synthesiser is built with a reference to it.
    auto& pcm =
        context.setService<platform::PcmOutput>(std::make_unique<platform::PulsePcmOutput>(server.address()));
    context.setService<platform::SpeechSynthesizer>(
        std::make_unique<platform::EspeakSpeechSynthesizer>(context.loop, pcm));
    RWTTSManager& tts = RWTTSManager::sharedInstance();
    std::vector<std::int64_t> statuses;
    int completions = 0;
    auto observer = context.notificationCenter().addObserver(
        RWTTSManager::kPlayCompleteNotification, [&](const platform::Notification&) { ++completions; });
    tts.setCompleteBlock([&](std::int64_t status) { statuses.push_back(status); });
    tts.setLanguage("en-US");
    tts.setSpeakString("Hello.");
    tts.startSpeak();
    // Waits for two statuses instead of a fixed time, since real speech takes as long as it takes.
    // The assertion ends the test if the second one does not come.
    ASSERT_TRUE(context.loop.pumpUntil([&] { return statuses.size() == 2; }, 20));
    // 1 is the status at the start and 4 the one at the end. A natural end also posts the
    // notification once.
    EXPECT_EQ(statuses, (std::vector<std::int64_t>{1, 4}));
    EXPECT_EQ(completions, 1);
}

} // namespace
