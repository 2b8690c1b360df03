// The sound input of tests: every queue made is kept in a record the test drives, handing buffers over
// on the test's own thread; its statuses and the remainder its stop returns are the test's to choose.
#pragma once

#include "platform/audio/AudioCapture.h"

#include <mutex>

namespace platform {

class FakeAudioCapture : public AudioCapture {
    class Queue;

public:
    // One queue as the test sees it; it outlives the queue. Thread-safe.
    class Record {
    public:
        AudioCaptureFormat format;
        std::size_t bufferBytes = 0;

        bool isRunning() const;
        bool wasStopped() const;
        // Hands `buffer` to the queue's owner as the device would; nothing while the queue is not running.
        void deliver(const std::vector<std::uint8_t>& buffer);

    private:
        friend class FakeAudioCapture;
        friend class FakeAudioCapture::Queue;
        mutable std::mutex mutex_;
        Buffers onBuffer_;
        bool running_ = false;
        bool stopped_ = false;
    };

    std::unique_ptr<AudioInputQueue> newInput(const AudioCaptureFormat& format, std::size_t bufferBytes,
                                              Buffers onBuffer, std::int32_t& status) override;

    // The statuses that later queues report on creation, start and stop.
    void setStatuses(std::int32_t created, std::int32_t started, std::int32_t stopped);
    // What every later stop returns as the remainder.
    void setRemainder(std::vector<std::uint8_t> remainder);

    std::size_t queueCount() const;
    std::shared_ptr<Record> queue(std::size_t index) const;

private:
    mutable std::mutex mutex_;
    std::vector<std::shared_ptr<Record>> records_;
    std::int32_t created_ = 0, started_ = 0, stopped_ = 0;
    std::vector<std::uint8_t> remainder_;
};

} // namespace platform
