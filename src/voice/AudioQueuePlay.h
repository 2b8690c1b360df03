// A player of raw 16-bit mono PCM handed over in pieces: three 2000-byte buffers, filled by the caller
// and played one after another on a sound output stream by a worker of its own, each free again once
// the stream has taken it. A caller that finds every buffer busy waits for one.
#pragma once

#include "platform/audio/PcmOutput.h"

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

class AudioQueuePlay {
public:
    static constexpr std::size_t kBufferCount = 3;
    static constexpr std::size_t kBufferBytes = 2000;
    static constexpr double kDefaultSampleRate = 8000;
    // `osState` values: the sound output could not be opened, or it stopped taking sound.
    static constexpr std::int32_t kNoOutput = -1;
    static constexpr std::int32_t kOutputFailed = -2;

    // A rate of 0 or less plays at 8000 samples a second.
    explicit AudioQueuePlay(double sampleRate);
    ~AudioQueuePlay();
    AudioQueuePlay(const AudioQueuePlay&) = delete;
    AudioQueuePlay& operator=(const AudioQueuePlay&) = delete;

    // Plays the bytes after those given before, in buffer-sized pieces; an odd last byte waits for the
    // next call to complete its sample. Any thread, one call at a time.
    void playWithData(const std::vector<std::uint8_t>& data);
    // Drops what waits in the buffers and what the stream has not played yet.
    void resetPlay();

    const platform::PcmFormat& audioDescription() const { return audioDescription_; }
    // 0 while the output plays, else the last trouble.
    std::int32_t osState() const { return osState_; }

private:
    using Buffer = std::array<std::int16_t, kBufferBytes / 2>;

    void run();
    // The first free buffer from buffer 0 on, waiting while none is; marked in use.
    std::size_t takeFreeBuffer();
    void enqueue(const std::uint8_t* bytes, std::size_t count);
    void resetBufferState(std::size_t buffer);

    platform::PcmFormat audioDescription_;
    // Held through a whole playWithData, so two callers' pieces never interleave.
    std::mutex sysnLock_;
    std::vector<std::uint8_t> tempData_;
    std::atomic<std::int32_t> osState_ = 0;

    std::mutex mutex_;
    std::condition_variable changed_;
    std::array<Buffer, kBufferCount> audioQueueBuffers_{};
    std::array<std::size_t, kBufferCount> bufferSamples_{};
    std::array<bool, kBufferCount> audioQueueBufferUsed_{};
    std::deque<std::size_t> enqueued_;
    bool flushPending_ = false;
    bool quit_ = false;

    // The worker's own once it runs.
    std::unique_ptr<platform::PcmStream> stream_;
    std::thread worker_;
};
