// Plays decoded sound buffers one after another on a stream of the sound output, from a worker thread of
// its own: a pause stops feeding at once, a clear drops the queue and what the stream still holds. Its
// controls are for the main thread; the end of the queue is told on the main loop.
#pragma once

#include "platform/audio/Mp3Decoder.h"
#include "platform/audio/PcmOutput.h"
#include "platform/runloop/RunLoop.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {

class PcmQueuePlayer {
public:
    PcmQueuePlayer(RunLoop& loop, PcmOutput& output);
    ~PcmQueuePlayer();
    PcmQueuePlayer(const PcmQueuePlayer&) = delete;
    PcmQueuePlayer& operator=(const PcmQueuePlayer&) = delete;

    void enqueue(DecodedAudio audio);
    void pause();
    void play();
    void clear();
    // Runs on the main loop each time everything queued has been heard.
    void setOnIdle(std::function<void()> onIdle) { onIdle_ = std::move(onIdle); }

private:
    void run();
    // False when the buffer was cut short by a clear or the end of the player.
    bool playBuffer(const DecodedAudio& audio, std::uint64_t generation);

    RunLoop& loop_;
    PcmOutput& output_;
    std::function<void()> onIdle_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<DecodedAudio> queue_;
    bool paused_ = false;
    bool quit_ = false;
    // Moves on at each clear, so the worker knows its buffer was dropped.
    std::uint64_t generation_ = 0;

    // The worker's own.
    std::unique_ptr<PcmStream> stream_;
    PcmFormat streamFormat_;
    std::thread worker_;
};

} // namespace platform
