// The queue player over the recording output: buffers heard in order on one stream, a pause that stops the
// feeding where it is, a clear that drops the queue and what the stream holds, and the idle report.
#include "platform/audio/PcmQueuePlayer.h"

#include "platform/audio/RecordingPcmOutput.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

constexpr double kWait = 10;

DecodedAudio tone(std::int16_t value, std::size_t samples, std::uint32_t rate = 8000) {
    return {{rate, 1}, std::vector<std::int16_t>(samples, value)};
}

class PcmQueuePlayerTest : public ::testing::Test {
protected:
    PcmQueuePlayerTest() {
        output.setOnHold([this] { context.loop.post([] {}); });
        player.setOnIdle([this] { ++idles; });
    }
    ~PcmQueuePlayerTest() override { output.release(); }

    std::vector<std::int16_t> heard(std::size_t stream = 0) const { return output.recording(stream).samples; }

    TestContext context;
    RecordingPcmOutput output{context.paths().temporary()};
    PcmQueuePlayer player{context.loop, output};
    int idles = 0;
};

TEST_F(PcmQueuePlayerTest, PlaysTheBuffersInOrderOnOneStreamAndSaysWhenAllIsHeard) {
    // Held inside the first buffer, so the second is queued before the first is heard whatever the
    // worker's pace.
    output.holdAt(400);
    player.enqueue(tone(1, 1000));
    player.enqueue(tone(2, 500));
    ASSERT_TRUE(context.loop.pumpUntil([&] { return output.isHolding(); }, kWait));
    output.release();
    ASSERT_TRUE(context.loop.pumpUntil([&] { return idles == 1; }, kWait));
    std::vector<std::int16_t> expected(1000, 1);
    expected.insert(expected.end(), 500, 2);
    EXPECT_EQ(heard(), expected);
    EXPECT_EQ(output.streamCount(), 1u);
    // Another format needs a stream of its own.
    player.enqueue(tone(3, 100, 16000));
    ASSERT_TRUE(context.loop.pumpUntil([&] { return idles == 2; }, kWait));
    EXPECT_EQ(output.streamCount(), 2u);
    EXPECT_EQ(output.recording(1).format.sampleRate, 16000u);
}

TEST_F(PcmQueuePlayerTest, APauseStopsWhereItIsAndPlayGoesOn) {
    output.holdAt(400);
    player.enqueue(tone(1, 1000));
    ASSERT_TRUE(context.loop.pumpUntil([&] { return output.isHolding(); }, kWait));
    player.pause();
    output.release();
    // The held piece of 80 samples completes; nothing after it goes out while paused.
    player.enqueue(tone(2, 10));
    ASSERT_TRUE(context.loop.pumpUntil([&] { return heard().size() >= 400; }, kWait));
    EXPECT_LE(heard().size(), 480u);
    EXPECT_EQ(idles, 0);
    player.play();
    ASSERT_TRUE(context.loop.pumpUntil([&] { return idles == 1; }, kWait));
    EXPECT_EQ(heard().size(), 1010u);
}

TEST_F(PcmQueuePlayerTest, AClearDropsTheQueueAndWhatTheStreamHolds) {
    output.holdAt(400);
    player.enqueue(tone(1, 1000));
    player.enqueue(tone(2, 1000));
    ASSERT_TRUE(context.loop.pumpUntil([&] { return output.isHolding(); }, kWait));
    player.clear();
    player.enqueue(tone(3, 100));
    output.release();
    ASSERT_TRUE(context.loop.pumpUntil([&] { return idles == 1; }, kWait));
    const auto samples = heard();
    EXPECT_EQ(output.recording(0).flushes, 1u);
    EXPECT_EQ(std::count(samples.begin(), samples.end(), 2), 0);
    EXPECT_EQ(std::count(samples.begin(), samples.end(), 3), 100);
    EXPECT_LE(std::count(samples.begin(), samples.end(), 1), 480);
}

} // namespace
