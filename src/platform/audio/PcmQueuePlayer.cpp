/*
 * Feeds queued sound to an output stream in small pieces, so that controls take effect between two
 * writes. The controls change the queue and flags under one mutex and signal the worker, which
 * waits in run for a buffer and in playBuffer for a pause to end. Writing and draining happen
 * outside the mutex, so a slow output does not block the controls.
 */
#include "platform/audio/PcmQueuePlayer.h"

#include "platform/foundation/Log.h"

#include <algorithm>

namespace platform {
namespace {

// Pieces written between two looks at the controls.
constexpr std::uint32_t kPiecesPerSecond = 100;

} // namespace

PcmQueuePlayer::PcmQueuePlayer(RunLoop& loop, PcmOutput& output)
    : loop_(loop), output_(output), worker_([this] { run(); }) {}

// Clearing alive_ first turns idle calls already posted to the loop into no-ops. The worker must
// be joined before the members it uses are destroyed.
PcmQueuePlayer::~PcmQueuePlayer() {
    *alive_ = false;
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void PcmQueuePlayer::enqueue(DecodedAudio audio) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(audio));
    }
    changed_.notify_all();
}

void PcmQueuePlayer::pause() {
    std::lock_guard lock(mutex_);
    paused_ = true;
}

void PcmQueuePlayer::play() {
    {
        std::lock_guard lock(mutex_);
        paused_ = false;
    }
    changed_.notify_all();
}

void PcmQueuePlayer::clear() {
    {
        std::lock_guard lock(mutex_);
        queue_.clear();
        ++generation_;
    }
    changed_.notify_all();
}

void PcmQueuePlayer::run() {
    for (;;) {
        DecodedAudio audio;
        std::uint64_t generation = 0;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return quit_ || (!queue_.empty() && !paused_); });
            if (quit_) return;
            audio = std::move(queue_.front());
            queue_.pop_front();
            // Read under the same lock as the pop, so a clear that comes later is sure to show as
            // a different number.
            generation = generation_;
        }
        // A buffer that was cut short skips the idle report, even when the queue is now empty.
        if (!playBuffer(audio, generation)) {
            if (stream_) stream_->flush();
            continue;
        }
        bool idle = false;
        {
            std::lock_guard lock(mutex_);
            idle = queue_.empty();
        }
        if (!idle) continue;
        std::string error;
        if (stream_ && !stream_->drain(error)) Log::write("audio: " + error);
        loop_.post([this, alive = alive_] {
            if (*alive && onIdle_) onIdle_();
        });
    }
}

bool PcmQueuePlayer::playBuffer(const DecodedAudio& audio, std::uint64_t generation) {
    const PcmFormat& f = audio.format;
    if (!stream_ || streamFormat_.sampleRate != f.sampleRate || streamFormat_.channels != f.channels) {
        stream_.reset();
        std::string error;
        stream_ = output_.openStream(f, error);
        if (!stream_) {
            Log::write("audio: " + error);
            return false;
        }
        streamFormat_ = f;
    }
    // About a hundredth of a second: 22050 Hz mono gives 220 samples. The minimum of 1 keeps the
    // loop below advancing at very low rates.
    const std::size_t piece =
        std::max<std::size_t>(std::size_t(f.sampleRate) * f.channels / kPiecesPerSecond, 1);
    for (std::size_t at = 0; at < audio.samples.size(); at += piece) {
        {
            std::unique_lock lock(mutex_);
            // A clear must end this wait as well, or a dropped buffer would resume at the next
            // play.
            changed_.wait(lock, [&] { return quit_ || !paused_ || generation != generation_; });
            if (quit_ || generation != generation_) return false;
        }
        std::string error;
        if (!stream_->write(audio.samples.data() + at, std::min(piece, audio.samples.size() - at), error)) {
            Log::write("audio: " + error);
            // Without a stream, the next buffer opens a new one instead of writing to the failed
            // one.
            stream_.reset();
            return false;
        }
    }
    return true;
}

} // namespace platform
