/*
 * Records sound from a capture queue into memory and writes it as one WAV file at the end. The
 * queue's buffers pass through received into a Take guarded by its mutex, and each posts the new
 * size to the main loop, which ends the recording when the limit is reached. finish gathers the
 * last bytes and writes the file; stopRecording then reads that file back for the callback.
 */
#include "voice/SVSpeechService.h"

#include "platform/audio/WavFile.h"
#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"

#include <algorithm>
#include <cstdio>

namespace {

// 60 seconds of 16000 two-byte samples make 1,920,000 bytes.
constexpr std::size_t kMaxBytes =
    static_cast<std::size_t>(SVSpeechService::kMaxSeconds) * SVSpeechService::kSampleRate * 2;

// Appends what still fits in the longest recording; true when it is full now.
bool append(std::vector<std::uint8_t>& bytes, const std::vector<std::uint8_t>& more) {
    // With 1,918,400 bytes held, room is 1,600, so a 3,200-byte buffer is cut in half and the
    // result is true. The min keeps the unsigned subtraction from wrapping.
    const std::size_t room = kMaxBytes - std::min(kMaxBytes, bytes.size());
    bytes.insert(bytes.end(), more.begin(), more.begin() + std::min(room, more.size()));
    return bytes.size() >= kMaxBytes;
}

} // namespace

SVSpeechService::SVSpeechService() = default;

SVSpeechService::~SVSpeechService() {
    *alive_ = false;
    // The queue's thread is done with the take once the queue has stopped.
    if (audioRecorder_) {
        std::vector<std::uint8_t> remainder;
        audioRecorder_->stop(remainder);
    }
}

SVSpeechService& SVSpeechService::sharedInstance() {
    return platform::Context::current().shared<SVSpeechService>();
}

std::string SVSpeechService::recordUrl() const {
    return platform::Context::current().paths().temporary() + "/" + kFileName;
}

double SVSpeechService::currentTime() const {
    // One second is 32,000 bytes, so 48,000 bytes heard give 1.5.
    return isRecording() ? static_cast<double>(heardBytes_) / (2.0 * kSampleRate) : 0;
}

void SVSpeechService::startRecording(Callback callback) {
    callbackBlock_ = std::move(callback);
    // With the earlier file gone, a recording that fails to start cannot hand back old sound:
    // stopRecording finds nothing to read and reports failure.
    std::remove(recordUrl().c_str());
    if (audioRecorder_) {
        std::vector<std::uint8_t> dropped;
        audioRecorder_->stop(dropped);
        audioRecorder_.reset();
        take_.reset();
        return;
    }
    auto& context = platform::Context::current();
    auto take = std::make_shared<Take>();
    std::int32_t status = 0;
    auto recorder = context.service<platform::AudioCapture>().newInput(
        {kSampleRate, 1}, kBufferBytes,
        [this, take, loop = &context.runLoop()](std::vector<std::uint8_t> buffer) {
            received(*loop, take, std::move(buffer));
        },
        status);
    if (status == 0) status = recorder->start();
    if (status != 0) {
        platform::Log::write("SVSpeechService: the recording does not start, status " +
                             std::to_string(status));
        return;
    }
    // The members are set only after a successful start, so isRecording stays false when the queue
    // fails.
    take_ = std::move(take);
    heardBytes_ = 0;
    audioRecorder_ = std::move(recorder);
}

// On the capture thread: the take is its only shared state; the main loop hears of the progress.
void SVSpeechService::received(platform::RunLoop& loop, const std::shared_ptr<Take>& take,
                               std::vector<std::uint8_t> buffer) {
    bool reachedFull = false;
    std::size_t size = 0;
    {
        std::lock_guard lock(take->mutex);
        // Buffers that arrive between the limit and the stop are dropped, so reachedFull is true
        // for one buffer at most.
        if (take->full) return;
        take->full = append(take->bytes, buffer);
        reachedFull = take->full;
        size = take->bytes.size();
    }
    loop.post([this, alive = alive_, take, size, reachedFull] {
        // The alive flag is tested first, since take_ belongs to an object that may be gone. The
        // second test discards progress from an earlier recording.
        if (!*alive || take != take_) return;
        heardBytes_ = size;
        if (reachedFull) finish();
    });
}

// Without a recorder this does nothing, so stopping after the limit has already ended the
// recording leaves the written file as it is.
void SVSpeechService::finish() {
    if (!audioRecorder_) return;
    std::vector<std::uint8_t> remainder;
    audioRecorder_->stop(remainder);
    audioRecorder_.reset();
    std::vector<std::uint8_t> bytes;
    {
        std::lock_guard lock(take_->mutex);
        append(take_->bytes, remainder);
        bytes = std::move(take_->bytes);
    }
    take_.reset();
    const std::string file =
        platform::WavFile::pcm16Header(static_cast<std::uint32_t>(bytes.size()), kSampleRate, 1) +
        std::string(bytes.begin(), bytes.end());
    if (std::string error = platform::writeFileAtomically(recordUrl(), file); !error.empty())
        platform::Log::write("SVSpeechService: the recording is not kept: " + error);
}

void SVSpeechService::stopRecording() {
    finish();
    if (!callbackBlock_) return;
    bool readable = false;
    // Reading the file, not the take, also serves a recording that ended by itself at the limit.
    const std::string bytes = platform::readWholeFile(recordUrl(), readable);
    if (readable)
        callbackBlock_(true, std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    else
        callbackBlock_(false, std::string(kFailedMessage));
}

void SVSpeechService::cancelRecording() {
    finish();
}
