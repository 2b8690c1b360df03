// The file recorder: what the input gave, as a WAV file of the temporary folder, cut at 60 s; a failed
// recording reported as such; and the real backend recording a private sound server's pipe source.
#include "voice/SVSpeechService.h"

#include "platform/audio/FakeAudioCapture.h"
#include "platform/audio/WavFile.h"
#include "platform/audio/pulse/PulseAudioCapture.h"
#include "platform/foundation/AtomicFile.h"
#include "support/TestContext.h"
#include "voice/PipeMicrophone.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Keeps what a recording reported. The callback points back at this object, so it must live until
// the recorder is done with it. The result holds the file's bytes on success and a message on
// failure.
struct Outcome {
    SVSpeechService::Callback callback() {
        return [this](bool ok, const SVSpeechService::Result& result) {
            ++calls;
            success = ok;
            this->result = result;
        };
    }
    int calls = 0;
    bool success = false;
    SVSpeechService::Result result;
};

// Checks the header for 16-bit mono at 16000 Hz and returns only the sample bytes, cut out of the
// raw file by the offset and size the reader found.
Bytes samplesOf(const std::string& path) {
    std::string error;
    const auto wav = platform::WavFile::read(path, error);
    EXPECT_TRUE(wav) << error;
    // Returns by hand, since a fatal gtest assertion cannot be used in a function that returns a
    // value.
    if (!wav) return {};
    EXPECT_EQ(wav->encoding(), platform::WavFile::Encoding::Signed16);
    EXPECT_EQ(wav->channels(), 1);
    EXPECT_EQ(wav->sampleRate(), 16000u);
    bool readable = false;
    const std::string bytes = platform::readWholeFile(path, readable);
    return Bytes(bytes.begin() + static_cast<std::ptrdiff_t>(wav->dataOffset()),
                 bytes.begin() + static_cast<std::ptrdiff_t>(wav->dataOffset() + wav->dataSize()));
}

class SVSpeechServiceTest : public ::testing::Test {
protected:
    platform::FakeAudioCapture& capture() {
        return static_cast<platform::FakeAudioCapture&>(context.service<platform::AudioCapture>());
    }
    SVSpeechService& recorder() { return SVSpeechService::sharedInstance(); }
    std::string file() { return context.paths().temporary() + "/selfRecord.wav"; }

    platform::TestContext context;
};

TEST_F(SVSpeechServiceTest, TheStopWritesWhatWasRecordedAndHandsOverTheFile) {
    // An old file is planted to show that the start removes it. Otherwise a recording that never
    // got going could hand over the previous one.
    platform::writeFileAtomically(file(), "an old recording");
    capture().setRemainder(Bytes(10, 0x33));
    Outcome outcome;
    recorder().startRecording(outcome.callback());
    EXPECT_FALSE(std::filesystem::exists(file()));
    ASSERT_EQ(capture().queueCount(), 1u);
    auto queue = capture().queue(0);
    EXPECT_EQ(queue->format.sampleRate, 16000u);
    EXPECT_EQ(queue->format.channels, 1);
    EXPECT_TRUE(queue->isRunning());
    const Bytes first(SVSpeechService::kBufferBytes, 0x11), second(SVSpeechService::kBufferBytes, 0x22);
    queue->deliver(first);
    queue->deliver(second);
    // The delivered buffers count towards the time only after the loop has run.
    context.loop.runUntilIdle();
    // Two buffers make 0.2 seconds. At 32000 bytes a second that is 3200 bytes, or 0.1 seconds,
    // for each.
    EXPECT_DOUBLE_EQ(recorder().currentTime(), 0.2);
    recorder().stopRecording();
    EXPECT_TRUE(queue->wasStopped());
    EXPECT_FALSE(recorder().isRecording());

    Bytes expected = first;
    expected.insert(expected.end(), second.begin(), second.end());
    // The remainder taken at the stop is appended as it is, 10 bytes without padding.
    expected.insert(expected.end(), 10, 0x33);
    EXPECT_EQ(samplesOf(file()), expected);
    ASSERT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.success);
    bool readable = false;
    const std::string written = platform::readWholeFile(file(), readable);
    // The callback gets the whole file, header included, not just the samples.
    EXPECT_EQ(std::get<Bytes>(outcome.result), Bytes(written.begin(), written.end()));
}

TEST_F(SVSpeechServiceTest, ARecordingEndsByItselfAfterSixtySeconds) {
    Outcome outcome;
    recorder().startRecording(outcome.callback());
    auto queue = capture().queue(0);
    // Two bytes for each sample, so 32000 bytes a second.
    const std::size_t perSecond = 2 * SVSpeechService::kSampleRate;
    // Offers up to 61 seconds but ends as soon as the queue stops. Every second is filled with its
    // own number, which makes the place of the cut readable from the last byte.
    for (int second = 0; second < 61 && queue->isRunning(); ++second) {
        queue->deliver(Bytes(perSecond, static_cast<std::uint8_t>(second)));
        context.loop.runUntilIdle();
    }
    EXPECT_TRUE(queue->wasStopped());
    EXPECT_FALSE(recorder().isRecording());
    // Reaching the limit writes the file but calls nobody. The callback waits for the stop that
    // follows.
    EXPECT_EQ(outcome.calls, 0);
    const Bytes samples = samplesOf(file());
    // 60 times 32000 is 1920000 bytes. The last byte is 59, the number of the sixtieth second, as
    // counting begins at 0.
    ASSERT_EQ(samples.size(), 60 * perSecond);
    EXPECT_EQ(samples.back(), 59);
    recorder().stopRecording();
    ASSERT_EQ(outcome.calls, 1);
    EXPECT_TRUE(outcome.success);
}

// A second start works as a toggle: it ends the running recording, opens no new queue and leaves
// no file. Its callback does take the place of the first, so the later stop reports to the second
// one, and as a failure.
TEST_F(SVSpeechServiceTest, AStartWhileRecordingOnlyEndsThatRecording) {
    Outcome first, second;
    recorder().startRecording(first.callback());
    capture().queue(0)->deliver(Bytes(SVSpeechService::kBufferBytes, 1));
    recorder().startRecording(second.callback());
    context.loop.runUntilIdle();
    EXPECT_TRUE(capture().queue(0)->wasStopped());
    EXPECT_EQ(capture().queueCount(), 1u);
    EXPECT_FALSE(recorder().isRecording());
    EXPECT_FALSE(std::filesystem::exists(file()));
    recorder().stopRecording();
    EXPECT_EQ(first.calls, 0);
    ASSERT_EQ(second.calls, 1);
    EXPECT_FALSE(second.success);
}

// An input that cannot be made or started records nothing, so there is no file to hand over.
TEST_F(SVSpeechServiceTest, ARecordingThatCouldNotStartReportsItsFailure) {
    struct Case {
        const char* name;
        std::int32_t created, started;
    };
    // Either status alone is enough to fail, whether the queue could not be made or was made and
    // did not start. The failure is reported at the stop, not at the start.
    for (const Case& c : {Case{"not made", -50, 0}, Case{"not started", 0, -66}}) {
        platform::TestContext each;
        static_cast<platform::FakeAudioCapture&>(each.service<platform::AudioCapture>())
            .setStatuses(c.created, c.started, 0);
        Outcome outcome;
        SVSpeechService::sharedInstance().startRecording(outcome.callback());
        EXPECT_FALSE(SVSpeechService::sharedInstance().isRecording()) << c.name;
        SVSpeechService::sharedInstance().stopRecording();
        ASSERT_EQ(outcome.calls, 1) << c.name;
        EXPECT_FALSE(outcome.success) << c.name;
        EXPECT_EQ(std::get<std::string>(outcome.result), "录音失败") << c.name;
    }
}

TEST_F(SVSpeechServiceTest, ACancelKeepsTheFileAndTellsNobody) {
    Outcome outcome;
    recorder().startRecording(outcome.callback());
    capture().queue(0)->deliver(Bytes(SVSpeechService::kBufferBytes, 7));
    // The loop has not run since the buffer was delivered, yet the file must contain it: a cancel
    // may not lose sound that is still on its way.
    recorder().cancelRecording();
    EXPECT_EQ(outcome.calls, 0);
    EXPECT_EQ(samplesOf(file()), Bytes(SVSpeechService::kBufferBytes, 7));
}

TEST_F(SVSpeechServiceTest, ThePipeSourceOfASoundServerIsRecordedIntoAValidWav) {
    if (test::PrivatePulseServer::program().empty()) GTEST_SKIP() << "no pulseaudio program: skipped";
    // Local to the test, so the server goes away before the fixture's context and its temporary
    // folder do.
    voicetest::PipeMicrophone microphone(context.paths().temporary() + "/pulse");
    ASSERT_TRUE(microphone.server().running()) << microphone.server().log();
    context.setService<platform::AudioCapture>(
        std::make_unique<platform::PulseAudioCapture>(microphone.server().address()));
    const Bytes speech = voicetest::PipeMicrophone::speech();
    ASSERT_GT(speech.size(), 16000u);
    Outcome outcome;
    recorder().startRecording(outcome.callback());
    ASSERT_TRUE(recorder().isRecording());
    microphone.speak(speech);
    // The input hands over whole buffers while it records; the speech's tail comes with the stop.
    const std::size_t whole = speech.size() / SVSpeechService::kBufferBytes * SVSpeechService::kBufferBytes;
    // The time at which all whole buffers have arrived. With buffers of 3200 bytes, a speech of
    // 20000 bytes has 19200 in whole buffers, which is 0.6 seconds. Waiting for the full length
    // instead could wait for a tail that only the stop delivers.
    const double seconds = static_cast<double>(whole) / (2 * SVSpeechService::kSampleRate);
    ASSERT_TRUE(context.loop.pumpUntil([&] { return recorder().currentTime() >= seconds; }, 20))
        << recorder().currentTime();
    recorder().stopRecording();
    ASSERT_EQ(outcome.calls, 1);
    ASSERT_TRUE(outcome.success);
    const Bytes samples = samplesOf(file());
    // The speech has to appear in one piece anywhere in the samples, since the source may have
    // given silence before it.
    EXPECT_NE(std::search(samples.begin(), samples.end(), speech.begin(), speech.end()), samples.end())
        << samples.size() << " bytes recorded for " << speech.size() << " spoken";
}

} // namespace
