// The PCM stream player: pieces of its three buffers, in order and whole, on the test output and on a
// private sound server's sink, heard back through the sink's monitor.
#include "voice/AudioQueuePlay.h"

#include "platform/audio/RecordingPcmOutput.h"
#include "platform/audio/pulse/PulseAudioCapture.h"
#include "platform/audio/pulse/PulsePcmOutput.h"
#include "support/LogCapture.h"
#include "support/PrivatePulseServer.h"
#include "support/TestContext.h"

#include <gtest/gtest.h>
#include <mutex>

namespace {

// Samples that are never silent, so they stand out against the sink's silence; as little-endian bytes.
std::vector<std::int16_t> pattern(std::size_t count) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = static_cast<std::int16_t>(100 + i % 700);
    return samples;
}

std::vector<std::uint8_t> bytesOf(const std::vector<std::int16_t>& samples) {
    std::vector<std::uint8_t> bytes;
    for (std::int16_t s : samples) {
        bytes.push_back(static_cast<std::uint8_t>(s & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>((s >> 8) & 0xFF));
    }
    return bytes;
}

// Passes the sound on and wakes the test's loop at every write, so a wait for what was heard ends at once.
class WakingOutput : public platform::PcmOutput {
public:
    WakingOutput(platform::PcmOutput& output, platform::RunLoop& loop) : output_(output), loop_(loop) {}

    std::unique_ptr<platform::PcmStream> openStream(const platform::PcmFormat& format,
                                                    std::string& error) override {
        auto stream = output_.openStream(format, error);
        return stream ? std::make_unique<Stream>(std::move(stream), loop_) : nullptr;
    }

private:
    class Stream : public platform::PcmStream {
    public:
        Stream(std::unique_ptr<platform::PcmStream> stream, platform::RunLoop& loop)
            : stream_(std::move(stream)), loop_(loop) {}
        bool write(const std::int16_t* samples, std::size_t count, std::string& error) override {
            const bool ok = stream_->write(samples, count, error);
            loop_.post([] {});
            return ok;
        }
        void flush() override { stream_->flush(); }
        bool drain(std::string& error) override { return stream_->drain(error); }

    private:
        std::unique_ptr<platform::PcmStream> stream_;
        platform::RunLoop& loop_;
    };

    platform::PcmOutput& output_;
    platform::RunLoop& loop_;
};

class AudioQueuePlayTest : public ::testing::Test {
protected:
    AudioQueuePlayTest() {
        context.setService<platform::PcmOutput>(std::make_unique<WakingOutput>(recorded, context.loop));
        recorded.setOnHold([this] { context.loop.post([] {}); });
    }
    platform::RecordingPcmOutput& output() { return recorded; }
    std::vector<std::int16_t> heard() {
        return output().streamCount() ? output().recording(0).samples : std::vector<std::int16_t>{};
    }
    bool awaitHeard(std::size_t samples) {
        return context.loop.pumpUntil([&] { return heard().size() >= samples; }, 10);
    }

    platform::TestContext context;
    platform::RecordingPcmOutput recorded{context.paths().temporary()};
};

TEST_F(AudioQueuePlayTest, DataLongerThanABufferPlaysWholeInOrder) {
    const auto samples = pattern(2500);
    AudioQueuePlay player(16000);
    player.playWithData(bytesOf(samples));
    ASSERT_TRUE(awaitHeard(samples.size()));
    EXPECT_EQ(heard(), samples);
    EXPECT_EQ(output().recording(0).format.sampleRate, 16000u);
    EXPECT_EQ(output().recording(0).format.channels, 1);
    EXPECT_EQ(player.osState(), 0);
}

// The three buffers are all in use while the output holds the first: later pieces wait for one to free.
TEST_F(AudioQueuePlayTest, ACallerWaitsForAFreeBufferAndNothingIsOverwritten) {
    const auto samples = pattern(10 * AudioQueuePlay::kBufferBytes / 2 + 7);
    output().holdAt(10);
    AudioQueuePlay player(8000);
    std::thread feeder([&] { player.playWithData(bytesOf(samples)); });
    ASSERT_TRUE(context.loop.pumpUntil([&] { return output().isHolding(); }, 10));
    output().release();
    feeder.join();
    ASSERT_TRUE(awaitHeard(samples.size()));
    EXPECT_EQ(heard(), samples);
}

TEST_F(AudioQueuePlayTest, AnOddByteCompletesItsSampleWithTheNextCall) {
    const auto samples = pattern(3);
    const auto bytes = bytesOf(samples);
    AudioQueuePlay player(8000);
    player.playWithData({bytes.begin(), bytes.begin() + 3});
    player.playWithData({bytes.begin() + 3, bytes.end()});
    ASSERT_TRUE(awaitHeard(samples.size()));
    EXPECT_EQ(heard(), samples);
}

TEST_F(AudioQueuePlayTest, RatesOfZeroOrLessPlayAt8000) {
    for (double rate : {0.0, -44100.0}) {
        AudioQueuePlay player(rate);
        EXPECT_EQ(player.audioDescription().sampleRate, 8000u) << rate;
    }
}

TEST_F(AudioQueuePlayTest, WithoutAnOutputNothingPlaysAndNoCallerWaitsForever) {
    output().setRefusing(true);
    platform::LogCapture log;
    AudioQueuePlay player(8000);
    EXPECT_TRUE(log.contains("AudioQueuePlay: the output does not start"));
    EXPECT_EQ(player.osState(), AudioQueuePlay::kNoOutput);
    player.playWithData(bytesOf(pattern(5000)));
    player.resetPlay();
    player.playWithData(bytesOf(pattern(10)));
}

// What the sink plays, recorded from its monitor on the capture thread.
class MonitorRecording {
public:
    MonitorRecording(const std::string& server, platform::RunLoop& loop) : capture_(server), loop_(loop) {}

    bool start() {
        std::int32_t status = 0;
        queue_ = capture_.newInput(
            {kRate, 2}, kRate / 50 * 4, [this](std::vector<std::uint8_t> buffer) { take(buffer); }, status);
        return status == 0 && queue_->start() == 0;
    }
    // The left channel's sound: every sample that is not silence.
    std::vector<std::int16_t> sound() {
        std::lock_guard lock(mutex_);
        return sound_;
    }
    std::size_t buffers() {
        std::lock_guard lock(mutex_);
        return buffers_;
    }
    static constexpr std::uint32_t kRate = 44100;

private:
    void take(const std::vector<std::uint8_t>& buffer) {
        std::lock_guard lock(mutex_);
        ++buffers_;
        for (std::size_t at = 0; at + 4 <= buffer.size(); at += 4) {
            const auto left = static_cast<std::int16_t>(buffer[at] | (buffer[at + 1] << 8));
            if (left != 0) sound_.push_back(left);
        }
        loop_.post([] {});
    }

    platform::PulseAudioCapture capture_;
    platform::RunLoop& loop_;
    std::unique_ptr<platform::AudioInputQueue> queue_;
    std::mutex mutex_;
    std::vector<std::int16_t> sound_;
    std::size_t buffers_ = 0;
};

TEST_F(AudioQueuePlayTest, FiveThousandBytesAreHeardWholeOnTheSoundServersSink) {
    if (test::PrivatePulseServer::program().empty()) GTEST_SKIP() << "no pulseaudio program: skipped";
    test::PrivatePulseServer server(context.paths().temporary() + "/pulse", {}, "norewinds=1");
    ASSERT_TRUE(server.running()) << server.log();
    context.setService<platform::PcmOutput>(std::make_unique<platform::PulsePcmOutput>(server.address()));
    MonitorRecording monitor(server.address(), context.loop);
    ASSERT_TRUE(monitor.start());
    // The monitor runs before anything plays, so the first sample is caught too.
    ASSERT_TRUE(context.loop.pumpUntil([&] { return monitor.buffers() > 0; }, 10));
    const auto samples = pattern(2500);
    {
        AudioQueuePlay player(MonitorRecording::kRate);
        player.playWithData(bytesOf(samples));
        ASSERT_TRUE(context.loop.pumpUntil([&] { return monitor.sound().size() >= samples.size(); }, 20))
            << monitor.sound().size();
        EXPECT_EQ(player.osState(), 0);
    }
    // Some silence after the sound: nothing more followed it.
    const std::size_t seen = monitor.buffers();
    ASSERT_TRUE(context.loop.pumpUntil([&] { return monitor.buffers() > seen + 5; }, 10));
    EXPECT_EQ(monitor.sound(), samples);
}

} // namespace
