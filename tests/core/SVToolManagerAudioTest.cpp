#include "core/SVToolManager.h"
#include "platform/audio/RecordingAudioPlayer.h"
#include "support/LogCapture.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>
#include <optional>

namespace {

class SVToolManagerAudio : public ::testing::Test {
protected:
    platform::TestContext context;
    platform::RecordingAudioPlayer& player =
        context.setService<platform::AudioPlayer>(std::make_unique<platform::RecordingAudioPlayer>());
    SVToolManager& tools = SVToolManager::sharedInstance();
    platform::LogCapture log;
};

TEST_F(SVToolManagerAudio, FileURLsAndPathsPlayInAnEndlessLoop) {
    struct Case {
        const char* text;
        std::optional<std::string> played;
    };
    const Case cases[] = {
        {"file:///home/me/a%20b.wav", "/home/me/a b.wav"},
        {"file://localhost/tmp/x.wav", "/tmp/x.wav"},
        {"/tmp/plain name.wav", "/tmp/plain name.wav"},
        {"sounds/x.wav", "sounds/x.wav"},
        {"http://host.example/x.wav", std::nullopt},
        {"file://other.example/x.wav", std::nullopt},
        {"file:///bad%zz.wav", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::size_t before = player.requests().size();
        tools.playLocalAudioWithPath(c.text);
        if (!c.played) {
            EXPECT_EQ(player.requests().size(), before) << c.text;
            EXPECT_FALSE(tools.audioPlayer()) << c.text;
            EXPECT_TRUE(
                log.contains("playLocalAudioWithPath: \"" + std::string(c.text) + "\" names no local file"))
                << c.text;
            continue;
        }
        ASSERT_EQ(player.requests().size(), before + 1) << c.text;
        EXPECT_EQ(player.requests().back().path, *c.played);
        EXPECT_TRUE(player.requests().back().loops) << c.text;
        EXPECT_TRUE(tools.audioPlayer()) << c.text;
    }
}

TEST_F(SVToolManagerAudio, EachFileStopsTheOneBefore) {
    tools.playLocalAudioWithPath("/tmp/first.wav");
    tools.playLocalAudioWithPath("/tmp/second.wav");
    EXPECT_FALSE(player.isPlaying(0));
    EXPECT_TRUE(player.isPlaying(1));
    // A file that cannot be played leaves silence and no player, not the old sound.
    player.setRefusing(true);
    tools.playLocalAudioWithPath("/tmp/broken.wav");
    EXPECT_FALSE(player.isPlaying(1));
    EXPECT_FALSE(tools.audioPlayer());
    EXPECT_TRUE(log.contains("/tmp/broken.wav cannot be played"));
}

TEST_F(SVToolManagerAudio, TheLoopStopsWhenTheProcessEnds) {
    tools.playLocalAudioWithPath("/tmp/loop.wav");
    context.relaunch();
    EXPECT_FALSE(player.isPlaying(0));
}

} // namespace
