// The playback utility: files and sounds through the audio player, counted by their ends; streamed speech
// fetched from the local server, decoded and heard on the test output or a private sound server's sink,
// its end told and a stop ending it.
#include "voice/AppAudioTool.h"

#include "platform/audio/RecordingAudioPlayer.h"
#include "platform/audio/RecordingPcmOutput.h"
#include "platform/audio/mpg123/Mpg123Decoder.h"
#include "platform/audio/pulse/PulsePcmOutput.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/http/curl/CurlHttpTransport.h"
#include "support/LogCapture.h"
#include "support/PrivatePulseServer.h"
#include "support/ScratchResources.h"
#include "translate/SVWebSpeechPlayer.h"
#include "translate/TranslateTestBed.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using translatetest::TranslateBed;

class AppAudioToolTest : public ::testing::Test {
protected:
    AppAudioToolTest() {
        context.setService<platform::AudioPlayer>(std::make_unique<platform::RecordingAudioPlayer>());
        tool().setPlayEndBlock([this](bool finished) { ends.push_back(finished); });
    }
    AppAudioTool& tool() { return AppAudioTool::sharedManager(); }
    platform::RecordingAudioPlayer& player() {
        return static_cast<platform::RecordingAudioPlayer&>(context.service<platform::AudioPlayer>());
    }

    // The server outlives the context, so the transport closes its connections first.
    test::LocalHttpServer server;
    platform::TestContext context;
    std::vector<bool> ends;
};

TEST_F(AppAudioToolTest, AFilePlaysItsNumberOfTimesAndThenTellsItsEnd) {
    struct Case {
        std::int64_t pathType;
        std::string folder;
    };
    const Case cases[] = {{AppAudioTool::kResource, context.paths().resource("")},
                          {AppAudioTool::kTemporary, context.paths().temporary() + "/"},
                          {2, context.paths().documents() + "/"}};
    std::size_t request = 0;
    for (const Case& c : cases) {
        ends.clear();
        ASSERT_TRUE(tool().playMusic("ding.wav", c.pathType, 3)) << c.pathType;
        for (int play = 0; play < 3; ++play, ++request) {
            EXPECT_EQ(player().requests().at(request).path, c.folder + "ding.wav") << c.pathType;
            EXPECT_FALSE(player().requests().at(request).loops);
            EXPECT_TRUE(ends.empty());
            player().finish(request, true);
        }
        EXPECT_EQ(ends, std::vector<bool>{true}) << c.pathType;
        EXPECT_FALSE(tool().isPlayingMusic());
    }
}

TEST_F(AppAudioToolTest, NoPlaysLoopForeverAndAFailureOrStopTellsNothing) {
    ASSERT_TRUE(tool().playMusic("loop.wav", AppAudioTool::kTemporary, 0));
    EXPECT_TRUE(player().requests().back().loops);
    tool().stop();
    EXPECT_FALSE(player().isPlaying(0));

    ASSERT_TRUE(tool().playMusic("twice.wav", AppAudioTool::kTemporary, 2));
    player().finish(1, false);
    EXPECT_FALSE(tool().isPlayingMusic());
    EXPECT_EQ(player().requests().size(), 2u);

    player().setRefusing(true);
    EXPECT_FALSE(tool().playMusic("broken.wav", AppAudioTool::kTemporary, 1));
    EXPECT_TRUE(ends.empty());
}

TEST_F(AppAudioToolTest, BytesPlayFromAFileOfTheTemporaryFolder) {
    const std::vector<std::uint8_t> bytes{'R', 'I', 'F', 'F', 1, 2, 3};
    ASSERT_TRUE(tool().playMusicData(bytes, 1));
    bool readable = false;
    EXPECT_EQ(platform::readWholeFile(player().requests().at(0).path, readable),
              std::string(bytes.begin(), bytes.end()));
    player().finish(0, true);
    EXPECT_EQ(ends, std::vector<bool>{true});
}

TEST_F(AppAudioToolTest, ASoundKeepsItsIdUntilItIsDisposedOf) {
    platform::ScratchResources resources(context);
    const std::uint8_t wav[] = {'R', 'I', 'F', 'F'};
    resources.put("beep.wav", wav);
    tool().playSound("beep.wav");
    ASSERT_EQ(tool().soundIDs().count("beep.wav"), 1u);
    const std::uint32_t id = tool().soundIDs().at("beep.wav");
    EXPECT_GE(id, AppAudioTool::kFirstSoundID);
    EXPECT_TRUE(tool().isPlayingSound(id));
    player().finish(0, true);
    EXPECT_FALSE(tool().isPlayingSound(id));
    EXPECT_EQ(ends, std::vector<bool>{true});

    // Played again over itself: the first play is let go and its end never told.
    tool().playSound("beep.wav");
    tool().playSystemSoundID(id);
    EXPECT_FALSE(player().isPlaying(1));
    tool().stopSound("beep.wav");
    EXPECT_FALSE(player().isPlaying(2));
    EXPECT_EQ(tool().soundIDs().at("beep.wav"), id);

    tool().disposeSound("beep.wav");
    EXPECT_TRUE(tool().soundIDs().empty());
    platform::LogCapture log;
    tool().playSystemSoundID(id);
    tool().playSound("missing.wav");
    EXPECT_TRUE(log.contains("no sound has the id"));
    EXPECT_TRUE(log.contains("no sound named missing.wav"));
    EXPECT_EQ(player().requests().size(), 3u);
}

// Streamed speech from the local server, heard on the test output unless a test puts a sound server there.
class AppAudioToolStreamTest : public AppAudioToolTest {
protected:
    AppAudioToolStreamTest() {
        std::string error;
        bool readable = false;
        mp3 = platform::readWholeFile(SORVANE_TEST_SPEECH_MP3, readable);
        decoded = platform::Mpg123Decoder().decode(mp3, error).value_or(platform::DecodedAudio{});
        context.setService<platform::HttpTransport>(
            std::make_unique<platform::CurlHttpTransport>(context.loop));
        context.setService<platform::Mp3Decoder>(std::make_unique<platform::Mpg123Decoder>());
        context.config().set("SVWebSpeechServiceURL", server.baseUrl());
        context.config().set("SVBaiduSpeechServiceURL", server.baseUrl() + "/text2audio");
        for (const char* path : {"/translate_tts", "/text2audio", "/story.mp3"})
            server.on("GET", path, test::ScriptedReply{200, "audio/mpeg", mp3});
        output().setOnHold([this] { context.loop.post([] {}); });
    }
    platform::RecordingPcmOutput& output() {
        return static_cast<platform::RecordingPcmOutput&>(context.service<platform::PcmOutput>());
    }
    std::size_t heard() { return output().streamCount() ? output().recording(0).samples.size() : 0; }
    std::vector<test::RecordedRequest> requestsTo(const std::string& path) {
        std::vector<test::RecordedRequest> found;
        for (const auto& request : server.requests())
            if (request.path == path) found.push_back(request);
        return found;
    }
    bool awaitEnd() {
        return context.loop.pumpUntil([&] { return !ends.empty(); }, 20);
    }

    std::string mp3;
    platform::DecodedAudio decoded;
};

TEST_F(AppAudioToolStreamTest, AShortTextIsReadByTheChineseServiceInOneRequest) {
    ASSERT_GT(decoded.samples.size(), decoded.format.sampleRate / 2u)
        << "the test's MP3 is missing or silent";
    const std::string text = "你好 & 再见 = 1+1";
    tool().playAudioWithText(text, "zh");
    ASSERT_TRUE(awaitEnd());
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_EQ(heard(), decoded.samples.size());
    const auto asked = requestsTo("/text2audio");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(TranslateBed::query(asked[0], "text"), text);
    EXPECT_EQ(TranslateBed::query(asked[0], "lan"), "zh");
    EXPECT_EQ(TranslateBed::query(asked[0], "ie"), "UTF-8");
    EXPECT_EQ(TranslateBed::query(asked[0], "spd"), "8");
}

TEST_F(AppAudioToolStreamTest, ALongTextIsReadInPartsByTheOtherServiceOneAfterTheOther) {
    const std::string text = std::string(60, 'a') + "," + std::string(60, 'b');
    tool().playAudioWithText(text, "en");
    ASSERT_TRUE(awaitEnd());
    EXPECT_EQ(heard(), 2 * decoded.samples.size());
    const auto asked = requestsTo("/translate_tts");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(TranslateBed::query(asked[0], "q"), std::string(60, 'a') + ".");
    EXPECT_EQ(TranslateBed::query(asked[1], "q"), std::string(60, 'b') + ".");
    EXPECT_EQ(TranslateBed::query(asked[1], "tl"), "en");
    EXPECT_TRUE(requestsTo("/text2audio").empty());
}

TEST_F(AppAudioToolStreamTest, WithoutServiceAddressesNothingIsAskedFor) {
    context.config().set("SVWebSpeechServiceURL", "");
    context.config().set("SVBaiduSpeechServiceURL", "");
    platform::LogCapture log;
    tool().playAudioWithText("short", "en");
    tool().playAudioWithText(std::string(101, 'x'), "en");
    tool().playAudioWithURL("");
    context.loop.runUntilIdle();
    EXPECT_EQ(
        std::count_if(log.lines.begin(), log.lines.end(),
                      [](const std::string& l) { return l.find("no speech service address") != l.npos; }),
        2);
    EXPECT_TRUE(server.requests().empty());
    EXPECT_EQ(tool().avPlayer(), nullptr);
}

TEST_F(AppAudioToolStreamTest, AStopEndsTheStreamAndItsEndIsNeverTold) {
    const std::size_t half = decoded.samples.size() / 2;
    output().holdAt(half);
    tool().playAudioWithURL(server.baseUrl() + "/story.mp3");
    ASSERT_TRUE(context.loop.pumpUntil([&] { return output().isHolding(); }, 20));
    tool().stop();
    output().release();
    context.loop.runUntilIdle();
    EXPECT_LT(heard(), decoded.samples.size());
    EXPECT_TRUE(ends.empty());
    ASSERT_NE(tool().avPlayer(), nullptr);
    EXPECT_EQ(tool().avPlayer()->items(), std::vector<std::string>{server.baseUrl() + "/story.mp3"});
}

TEST_F(AppAudioToolStreamTest, AnAddressPlaysToItsEndOnASoundServersSink) {
    if (test::PrivatePulseServer::program().empty()) GTEST_SKIP() << "no pulseaudio program: skipped";
    test::PrivatePulseServer pulse(context.paths().temporary() + "/pulse");
    ASSERT_TRUE(pulse.running()) << pulse.log();
    context.setService<platform::PcmOutput>(std::make_unique<platform::PulsePcmOutput>(pulse.address()));
    tool().playAudioWithURL(server.baseUrl() + "/story.mp3");
    ASSERT_TRUE(awaitEnd());
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_EQ(requestsTo("/story.mp3").size(), 1u);
    // The recogniser's stop before it records pauses the finished stream without harm.
    tool().stop();
}

} // namespace
