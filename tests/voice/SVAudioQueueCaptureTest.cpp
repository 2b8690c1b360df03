/*
 * Checks how recorded audio reaches the block given at each start: in chunks of 1280 bytes, with
 * one chunk flagged last when the recording is stopped or replaced. Starts and stops run on the
 * capture's own queue and the blocks post their chunks to the main loop, so a test drains the
 * first and runs the second before it reads results. Most tests use a fake input whose buffers,
 * remainder and statuses they set. The derived fixture puts the PulseAudio backend in its place,
 * and the last test gives that backend a socket path where it started no server.
 */
#include "voice/SVAudioQueueCapture.h"

#include "platform/audio/FakeAudioCapture.h"
#include "platform/audio/pulse/PulseAudioCapture.h"
#include "support/AppLogText.h"
#include "support/PrivatePulseServer.h"
#include "support/TestContext.h"
#include "voice/PipeMicrophone.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <mutex>

using platform::FakeAudioCapture;
using Bytes = std::vector<std::uint8_t>;

namespace {

// What one start's block received. The block copies each chunk to the main loop, as the recogniser
// client does, so the test reads them there and waits for them with pumpUntil.
class Chunks {
public:
    // The loop is looked up when the block is made and kept by reference, so chunks go to the
    // context that was current then, whichever thread calls the block. The posted task owns a copy
    // of the bytes but only points at this object, which must therefore still exist when the loop
    // runs.
    SVAudioQueueCapture::Block block() {
        return [this, &loop = platform::Context::current().runLoop()](const Bytes& chunk, bool last) {
            loop.post([this, chunk, last] { chunks_.emplace_back(chunk, last); });
        };
    }
    std::size_t size() const { return chunks_.size(); }
    // Holds when exactly one chunk is flagged last and it is the final one. The flags false, true
    // pass; true, true and true, false both fail, and so does an empty list.
    bool endedOnce() const {
        return !chunks_.empty() &&
               std::count_if(chunks_.begin(), chunks_.end(), [](const auto& c) { return c.second; }) == 1 &&
               chunks_.back().second;
    }
    const std::vector<std::pair<Bytes, bool>>& all() const { return chunks_; }
    // Drops the chunk borders so that a search can match speech that runs across them. Zero
    // padding stays in the result.
    Bytes joined() const {
        Bytes out;
        for (const auto& [chunk, last] : chunks_)
            out.insert(out.end(), chunk.begin(), chunk.end());
        return out;
    }

private:
    std::vector<std::pair<Bytes, bool>> chunks_;
};

// Needs the needle as one unbroken run, so a lost, repeated or swapped chunk inside the speech
// makes it fail.
bool contains(const Bytes& haystack, const Bytes& needle) {
    return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
}

} // namespace

class SVAudioQueueCaptureTest : public ::testing::Test {
protected:
    // Lets the queued starts and stops run, then what they handed to the main loop.
    void settle() {
        // The order matters: the queued work is what posts to the loop. With the loop run first,
        // chunks posted during the drain would stay unread and the counts would be too low.
        capture().drain();
        context.loop.runUntilIdle();
    }
    // The cast is unchecked and holds only while the context's audio service is the fake. Tests of
    // the derived fixture replace that service and must not call this.
    FakeAudioCapture& fake() {
        return static_cast<FakeAudioCapture&>(context.service<platform::AudioCapture>());
    }
    SVAudioQueueCapture& capture() { return SVAudioQueueCapture::sharedInstance(); }

    platform::TestContext context;
};

TEST_F(SVAudioQueueCaptureTest, RecordsSixteenKilohertzMonoInChunksOf1280Bytes) {
    Chunks chunks;
    capture().startRecordWithBlock(chunks.block());
    settle();
    EXPECT_TRUE(capture().isRecording());
    // Fatal on failure, because the next line takes queue 0.
    ASSERT_EQ(fake().queueCount(), 1u);
    const auto queue = fake().queue(0);
    EXPECT_EQ(queue->format.sampleRate, 16000u);
    EXPECT_EQ(queue->format.channels, 1u);
    EXPECT_EQ(queue->bufferBytes, 1280u);
    EXPECT_TRUE(queue->isRunning());

    queue->deliver(Bytes(1280, 7));
    // This buffer goes straight into the capture and is too short: 800 bytes of 9 come out
    // followed by 480 zeros. It is not flagged last, so neither a short buffer nor its padding
    // marks the end of a recording.
    capture().processAudioBuffer(Bytes(800, 9));
    settle();
    ASSERT_EQ(chunks.size(), 2u);
    EXPECT_EQ(chunks.all()[0], std::make_pair(Bytes(1280, 7), false));
    Bytes padded(800, 9);
    padded.resize(1280, 0);
    EXPECT_EQ(chunks.all()[1], std::make_pair(padded, false));
}

TEST_F(SVAudioQueueCaptureTest, AStopHandsTheRemainderOverOnceAsTheLastChunk) {
    struct Case {
        const char* name;
        Bytes remainder;
        Bytes last;
    };
    Bytes shortRemainder(100, 5);
    shortRemainder.resize(1280, 0);
    // Both cases end in a full-size chunk. A remainder of 100 bytes gets 1180 zeros behind it, and
    // with no remainder the last chunk is 1280 zeros, so the receiver learns of the end even if
    // nothing was left over.
    const Case cases[] = {{"remainder padded", Bytes(100, 5), shortRemainder},
                          {"nothing remained", {}, Bytes(1280, 0)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the start, since the stop that collects it is queued right behind and may run
        // before the test continues.
        fake().setRemainder(c.remainder);
        Chunks chunks;
        capture().startRecordWithBlock(chunks.block());
        capture().stopRecord();
        settle();
        EXPECT_FALSE(capture().isRecording());
        ASSERT_EQ(chunks.size(), 1u);
        EXPECT_EQ(chunks.all()[0], std::make_pair(c.last, true));
        // Both cases share one context and the fake keeps its earlier queues, so the newest one
        // has to be taken from the end.
        EXPECT_FALSE(fake().queue(fake().queueCount() - 1)->isRunning());
        // A buffer coming in after the last one is dropped.
        capture().processAudioBuffer(Bytes(1280, 1));
        settle();
        EXPECT_EQ(chunks.size(), 1u);
    }
}

// The second start does the work of a stop for the first recording. The old block gets its last
// chunk, and the new block gets nothing until the new queue delivers.
TEST_F(SVAudioQueueCaptureTest, AStartWhileRecordingEndsTheOldCaptureIntoItsOwnBlock) {
    Chunks first, second;
    capture().startRecordWithBlock(first.block());
    capture().startRecordWithBlock(second.block());
    settle();
    ASSERT_EQ(fake().queueCount(), 2u);
    EXPECT_TRUE(fake().queue(1)->isRunning());
    EXPECT_TRUE(first.endedOnce());
    EXPECT_EQ(first.size(), 1u);
    EXPECT_EQ(second.size(), 0u);
    EXPECT_TRUE(fake().queue(0)->wasStopped());
    fake().queue(1)->deliver(Bytes(1280, 3));
    capture().stopRecord();
    settle();
    // The two chunks are the delivered buffer and the closing one made by the stop.
    EXPECT_EQ(second.size(), 2u);
    EXPECT_TRUE(second.endedOnce());
    const auto log = test::appLogText();
    EXPECT_NE(log.find("未结束又新建语音队列,先结束上次语音队列"), std::string::npos);
}

// Only the middle one of the three stops finds a recording to end. The first comes before any
// start and the third after the end, and neither may add a chunk, a log line or a queue.
TEST_F(SVAudioQueueCaptureTest, AStopWhileIdleDoesNothing) {
    Chunks chunks;
    capture().stopRecord();
    capture().startRecordWithBlock(chunks.block());
    capture().stopRecord();
    capture().stopRecord();
    settle();
    EXPECT_EQ(chunks.size(), 1u);
    const auto log = test::appLogText();
    const auto first = log.find("结束语音队列成功");
    ASSERT_NE(first, std::string::npos);
    // The search text leaves out the word for success, so a second stop line is found whether it
    // reports success or failure.
    EXPECT_EQ(log.find("结束语音队列", first + 1), std::string::npos) << log;
    EXPECT_EQ(fake().queueCount(), 1u);
}

TEST_F(SVAudioQueueCaptureTest, LogsEveryStepWithItsStatus) {
    struct Case {
        std::int32_t created, started, stopped;
        std::vector<std::string> lines;
    };
    // In the second case each step logs its own status. In the third the creation fails with 6,
    // and the start and the stop log 6 as well, although the fake was told 0 for them.
    const Case cases[] = {
        {0, 0, 0, {"新建语音队列成功，status=0", "开启语音队列成功，status=0", "结束语音队列成功，status=0"}},
        {0,
         -50,
         3,
         {"新建语音队列成功，status=0", "开启语音队列失败，status=-50", "结束语音队列失败，status=3"}},
        {6, 0, 0, {"新建语音队列失败，status=6", "开启语音队列失败，status=6", "结束语音队列失败，status=6"}},
    };
    for (const auto& c : cases) {
        // Each case gets its own context, which becomes the current one. The fake and the loop
        // must then come from it and not from the fixture, or the posted chunks would never be
        // run.
        platform::TestContext each;
        auto& capture = static_cast<FakeAudioCapture&>(each.service<platform::AudioCapture>());
        capture.setStatuses(c.created, c.started, c.stopped);
        Chunks chunks;
        SVAudioQueueCapture::sharedInstance().startRecordWithBlock(chunks.block());
        SVAudioQueueCapture::sharedInstance().stopRecord();
        SVAudioQueueCapture::sharedInstance().drain();
        each.loop.runUntilIdle();
        // Holds for the failing cases too: whoever waits for the end gets one last chunk even if
        // no queue could be made.
        EXPECT_TRUE(chunks.endedOnce());
        const auto log = test::appLogText();
        for (const auto& line : c.lines)
            EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    }
}

// The real backend, recording from a private sound server whose default input is a pipe the test fills.
class SVAudioQueueCapturePulseTest : public SVAudioQueueCaptureTest {
protected:
    void SetUp() override {
        // A skip in SetUp keeps the test body from running, but TearDown still runs, with the
        // microphone null.
        if (test::PrivatePulseServer::program().empty()) GTEST_SKIP() << "no pulseaudio program: skipped";
        microphone = std::make_unique<voicetest::PipeMicrophone>(context.paths().temporary() + "/pulse");
        ASSERT_TRUE(microphone->server().running()) << microphone->server().log();
        // Has to happen before the first start of a test, so that the recording is opened on the
        // private server and not on the fake.
        context.setService<platform::AudioCapture>(
            std::make_unique<platform::PulseAudioCapture>(microphone->server().address()));
        speech = voicetest::PipeMicrophone::speech();
        // More than 16000 bytes means at least 12 whole chunks, enough to show order, and a speech
        // that is not empty, which a search could match without proof.
        ASSERT_GT(speech.size(), 16000u);
    }
    void TearDown() override { microphone.reset(); }
    void speak() { microphone->speak(speech); }

    std::unique_ptr<voicetest::PipeMicrophone> microphone;
    Bytes speech;
};

// The source hands over only whole buffers while it records: the speech's tail comes with the stop.
TEST_F(SVAudioQueueCapturePulseTest, TheSpokenPcmArrivesInOrderIn1280ByteChunksAndAStopAddsOneLast) {
    Chunks chunks;
    capture().startRecordWithBlock(chunks.block());
    // The queued start has to be done before the speech goes into the pipe, so that the recording
    // is open when the sound arrives.
    capture().drain();
    speak();
    // Rounds down: 20000 bytes would give 15 whole chunks and leave 800 bytes for the stop. The
    // wait accepts more chunks than that, as the source may add silence around the speech.
    const std::size_t whole = speech.size() / 1280;
    ASSERT_TRUE(context.loop.pumpUntil([&] { return chunks.size() >= whole; }, 20)) << chunks.size();
    EXPECT_TRUE(
        std::none_of(chunks.all().begin(), chunks.all().end(), [](const auto& c) { return c.second; }));
    capture().stopRecord();
    ASSERT_TRUE(context.loop.pumpUntil([&] { return chunks.endedOnce(); }, 10));
    for (const auto& [chunk, last] : chunks.all())
        EXPECT_EQ(chunk.size(), 1280u);
    // Silence in front and padding behind do not disturb the match, so the speech need not begin
    // at a chunk border.
    EXPECT_TRUE(contains(chunks.joined(), speech))
        << chunks.size() << " chunks for " << speech.size() << " bytes";
    EXPECT_NE(test::appLogText().find("开启语音队列成功，status=0"), std::string::npos);
}

TEST_F(SVAudioQueueCapturePulseTest, ARestartSendsTheOldLastChunkToTheOldBlock) {
    Chunks first, second;
    capture().startRecordWithBlock(first.block());
    capture().drain();
    speak();
    // Waits for real sound, so that the restart meets a recording that has already delivered.
    ASSERT_TRUE(context.loop.pumpUntil([&] { return first.size() > 0; }, 20));
    capture().startRecordWithBlock(second.block());
    ASSERT_TRUE(context.loop.pumpUntil([&] { return first.endedOnce(); }, 10));
    const std::size_t firstCount = first.size();
    capture().stopRecord();
    ASSERT_TRUE(context.loop.pumpUntil([&] { return second.endedOnce(); }, 10));
    // The count was taken once the old block had ended. A chunk of the second recording sent to
    // the old block would raise it.
    EXPECT_EQ(first.size(), firstCount);
}

TEST_F(SVAudioQueueCapturePulseTest, ACaptureDroppedWhileRecordingStopsItsQueueFirst) {
    Chunks chunks;
    capture().startRecordWithBlock(chunks.block());
    capture().drain();
    speak();
    ASSERT_TRUE(context.loop.pumpUntil([&] { return chunks.size() > 0; }, 20));
    // Drops the shared capture while its queue is running. The loop then runs whatever was posted
    // before, and the chunks object outlives that.
    context.dropShared();
    context.loop.runUntilIdle();
    // Going away is not a stop, so no last chunk is sent.
    EXPECT_FALSE(chunks.endedOnce());
}

TEST(SVAudioQueueCaptureNoServer, LogsTheStatusAndStillEndsWithALastChunk) {
    platform::TestContext context;
    context.setService<platform::AudioCapture>(std::make_unique<platform::PulseAudioCapture>(
        "unix:" + context.paths().temporary() + "/none/native"));
    Chunks chunks;
    SVAudioQueueCapture::sharedInstance().startRecordWithBlock(chunks.block());
    SVAudioQueueCapture::sharedInstance().stopRecord();
    // Without a drain, the wait has to cover both the queued work and the posted chunk.
    ASSERT_TRUE(context.loop.pumpUntil([&] { return chunks.size() == 1; }, 10));
    EXPECT_EQ(chunks.all()[0], std::make_pair(Bytes(1280, 0), true));
    EXPECT_FALSE(SVAudioQueueCapture::sharedInstance().isRecording());
    const auto log = test::appLogText();
    // The search text stops at the equals sign because the number depends on the backend's error.
    EXPECT_NE(log.find("新建语音队列失败，status="), std::string::npos) << log;
    EXPECT_NE(log.find("结束语音队列失败，status="), std::string::npos) << log;
}
