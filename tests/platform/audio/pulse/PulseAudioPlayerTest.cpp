/*
 * Plays generated silence through PulseAudioPlayer and checks how each playback ends: with
 * success, with failure, or with no report at all. play returns a handle that keeps the sound
 * going, and the end is reported through a callback run by the context's loop, so the tests pump
 * the loop until their Outcome is filled. The playback tests need a PulseAudio server of their own
 * and are skipped without one; the two on the base fixture cover a missing server and unreadable
 * files.
 */
#include "platform/audio/pulse/PulseAudioPlayer.h"

#include "platform/foundation/AtomicFile.h"
#include "support/LogCapture.h"
#include "support/PrivatePulseServer.h"
#include "support/TestContext.h"
#include "support/WavBytes.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>
#include <vector>

using namespace platform;
using namespace std::string_literals;

namespace {

using test::wavSilence;

// Keeps what a playback reports at its end. The callback captures this, so an Outcome has to stay
// at its address and outlive the playback it was handed to.
class Outcome {
public:
    AudioPlayer::Finished callback() {
        return [this](bool successfully) { result = successfully; };
    }
    // Empty until the playback reports, which tells silence apart from a reported failure (false).
    std::optional<bool> result;
};

class PulseAudioPlayerTest : public ::testing::Test {
protected:
    std::string file(const std::string& name, const std::string& bytes) {
        const std::string path = context.paths().temporary() + "/" + name;
        writeFileAtomically(path, bytes);
        return path;
    }

    TestContext context;
    LogCapture log;
};

// Against a sound server of the test's own; skipped where none can run.
class PulsePlaybackTest : public PulseAudioPlayerTest {
protected:
    void SetUp() override {
        if (test::PrivatePulseServer::program().empty()) GTEST_SKIP() << "no pulseaudio program: skipped";
        server = std::make_unique<test::PrivatePulseServer>(context.paths().temporary() + "/pulse");
        if (!server->running()) GTEST_SKIP() << "pulseaudio does not start here: " << server->log();
        player = std::make_unique<PulseAudioPlayer>(context.loop, server->address());
    }

    // The player is declared after the server, so it is destroyed while the server still exists.
    std::unique_ptr<test::PrivatePulseServer> server;
    std::unique_ptr<PulseAudioPlayer> player;
};

TEST_F(PulsePlaybackTest, EverySampleEncodingPlaysToItsEnd) {
    struct Case {
        const char* name;
        std::uint16_t format, channels;
        std::uint32_t rate;
        std::uint16_t bits;
    };
    const Case cases[] = {
        {"8-bit mono", 1, 1, 8000, 8},       {"16-bit mono", 1, 1, 16000, 16},
        {"24-bit stereo", 1, 2, 48000, 24},  {"32-bit stereo", 1, 2, 44100, 32},
        {"floating point", 3, 1, 22050, 32},
    };
    // All at once: the null sink takes its time to play anything out.
    std::vector<Outcome> outcomes(std::size(cases));
    // Holds the handles until the test ends, since dropping one stops its playback. Declared after
    // the outcomes, so the handles go first.
    std::vector<std::unique_ptr<AudioPlayback>> playbacks;
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // 20 ms of sound.
        const std::string path =
            file(std::string(c.name) + ".wav", wavSilence(c.format, c.channels, c.rate, c.bits, c.rate / 50));
        playbacks.push_back(player->play(path, false, outcomes[i].callback()));
        ASSERT_TRUE(playbacks.back()) << c.name;
    }
    ASSERT_TRUE(context.loop.pumpUntil(
        [&] {
            return std::all_of(outcomes.begin(), outcomes.end(),
                               [](auto& o) { return o.result.has_value(); });
        },
        10));
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_TRUE(*outcomes[i].result) << cases[i].name;
    // The first line is read only when the check fails, as the message is built only then.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
}

TEST_F(PulsePlaybackTest, ALoopPlaysOnUntilItsHandleGoes) {
    // 160 frames at 8000 Hz are 20 ms, against 480 frames or 60 ms for the single play.
    const std::string path = file("loop.wav", wavSilence(1, 1, 8000, 16, 160));
    Outcome once, looping;
    auto single = player->play(file("single.wav", wavSilence(1, 1, 8000, 16, 480)), false, once.callback());
    auto loop = player->play(path, true, looping.callback());
    ASSERT_TRUE(single && loop);
    // The single play lasts three rounds of the loop: a loop that did not go on would have ended first.
    ASSERT_TRUE(context.loop.pumpUntil([&] { return once.result.has_value(); }, 10));
    EXPECT_TRUE(*once.result);
    EXPECT_FALSE(looping.result);
    loop.reset();
    // Lets whatever is already posted to the loop run, so a late report would show up.
    context.loop.runUntilIdle();
    EXPECT_FALSE(looping.result);
}

TEST_F(PulsePlaybackTest, AStoppedPlaybackNeverReports) {
    // Two seconds of sound, stopped at once.
    const std::string path = file("long.wav", wavSilence(1, 1, 8000, 16, 16000));
    Outcome outcome;
    player->play(path, false, outcome.callback()).reset();
    context.loop.runUntilIdle();
    EXPECT_FALSE(outcome.result);
}

TEST_F(PulseAudioPlayerTest, WithoutASoundServerThePlaybackEndsUnsuccessfully) {
    PulseAudioPlayer player(context.loop, "unix:" + context.paths().temporary() + "/no-server");
    Outcome outcome;
    auto playback = player.play(file("sound.wav", wavSilence(1, 1, 8000, 16, 80)), false, outcome.callback());
    // A handle comes back even so: the missing server is reported later through the loop, not by a
    // null handle.
    ASSERT_TRUE(playback);
    ASSERT_TRUE(context.loop.pumpUntil([&] { return outcome.result.has_value(); }, 10));
    EXPECT_FALSE(*outcome.result);
    EXPECT_TRUE(log.contains("sound.wav: no sound server"));
}

TEST_F(PulseAudioPlayerTest, ABrokenFileIsNotPlayed) {
    PulseAudioPlayer player(context.loop);
    Outcome outcome;
    // 12 bytes that end right after WAVE; the s suffix keeps the zero bytes in the string. Unlike
    // a missing server, a file that cannot be read gives a null handle at once.
    EXPECT_FALSE(player.play(file("broken.wav", "RIFF\x04\0\0\0WAVE"s), true, outcome.callback()));
    EXPECT_TRUE(log.contains("broken.wav has no format chunk; nothing is played"));
    EXPECT_FALSE(player.play(context.paths().temporary() + "/missing.wav", true, outcome.callback()));
    EXPECT_TRUE(log.contains("missing.wav cannot be opened; nothing is played"));
}

} // namespace
