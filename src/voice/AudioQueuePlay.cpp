#include "voice/AudioQueuePlay.h"

#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"

#include <algorithm>
#include <cstring>
#include <utility>

AudioQueuePlay::AudioQueuePlay(double sampleRate) {
    audioDescription_.sampleRate =
        static_cast<std::uint32_t>(sampleRate > 0 ? sampleRate : kDefaultSampleRate);
    audioDescription_.channels = 1;
    auto& context = platform::Context::current();
    std::string error = "this desktop has no sound output";
    if (context.hasService<platform::PcmOutput>())
        stream_ = context.service<platform::PcmOutput>().openStream(audioDescription_, error);
    if (!stream_) {
        osState_ = kNoOutput;
        platform::Log::write("AudioQueuePlay: the output does not start: " + error);
    }
    worker_ = std::thread([this] { run(); });
}

AudioQueuePlay::~AudioQueuePlay() {
    {
        std::lock_guard lock(mutex_);
        quit_ = true;
    }
    changed_.notify_all();
    worker_.join();
}

void AudioQueuePlay::playWithData(const std::vector<std::uint8_t>& data) {
    std::lock_guard hold(sysnLock_);
    // The odd byte left from the last call starts this one.
    std::vector<std::uint8_t> bytes;
    bytes.reserve(tempData_.size() + data.size());
    bytes.insert(bytes.end(), tempData_.begin(), tempData_.end());
    bytes.insert(bytes.end(), data.begin(), data.end());
    tempData_.clear();
    const std::size_t whole = bytes.size() & ~std::size_t(1);
    if (whole < bytes.size()) tempData_.push_back(bytes.back());
    for (std::size_t at = 0; at < whole; at += kBufferBytes)
        enqueue(bytes.data() + at, std::min(kBufferBytes, whole - at));
}

void AudioQueuePlay::enqueue(const std::uint8_t* bytes, std::size_t count) {
    const std::size_t buffer = takeFreeBuffer();
    // A free buffer is the caller's alone until it is queued.
    std::memcpy(audioQueueBuffers_[buffer].data(), bytes, count);
    {
        std::lock_guard lock(mutex_);
        bufferSamples_[buffer] = count / 2;
        enqueued_.push_back(buffer);
    }
    changed_.notify_all();
}

std::size_t AudioQueuePlay::takeFreeBuffer() {
    std::unique_lock lock(mutex_);
    std::size_t found = kBufferCount;
    changed_.wait(lock, [&] {
        const auto free = std::find(audioQueueBufferUsed_.begin(), audioQueueBufferUsed_.end(), false);
        found = static_cast<std::size_t>(free - audioQueueBufferUsed_.begin());
        return found < kBufferCount;
    });
    audioQueueBufferUsed_[found] = true;
    return found;
}

void AudioQueuePlay::resetBufferState(std::size_t buffer) {
    {
        std::lock_guard lock(mutex_);
        audioQueueBufferUsed_[buffer] = false;
    }
    changed_.notify_all();
}

void AudioQueuePlay::resetPlay() {
    {
        std::lock_guard lock(mutex_);
        for (std::size_t buffer : enqueued_)
            audioQueueBufferUsed_[buffer] = false;
        enqueued_.clear();
        flushPending_ = true;
    }
    changed_.notify_all();
    std::lock_guard hold(sysnLock_);
    tempData_.clear();
}

void AudioQueuePlay::run() {
    for (;;) {
        std::size_t buffer = 0;
        bool flush = false;
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] { return quit_ || flushPending_ || !enqueued_.empty(); });
            if (quit_) return;
            flush = std::exchange(flushPending_, false);
            if (flush && enqueued_.empty()) {
                if (stream_) stream_->flush();
                continue;
            }
            buffer = enqueued_.front();
            enqueued_.pop_front();
        }
        std::string error;
        if (stream_ && flush) stream_->flush();
        if (stream_ && !stream_->write(audioQueueBuffers_[buffer].data(), bufferSamples_[buffer], error)) {
            platform::Log::write("AudioQueuePlay: " + error);
            osState_ = kOutputFailed;
            stream_.reset();
        }
        resetBufferState(buffer);
        bool idle = false;
        {
            std::lock_guard lock(mutex_);
            idle = enqueued_.empty();
        }
        // The stream starts only once it holds enough to play on; with nothing more to come it plays out.
        if (idle && stream_ && !stream_->drain(error)) platform::Log::write("AudioQueuePlay: " + error);
    }
}
