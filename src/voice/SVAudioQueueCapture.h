// Records the computer's microphone (the default input) for voice input: 16 kHz 16-bit mono PCM handed to
// one block in chunks of exactly 1280 bytes (40 ms), on the capture thread. After every stop the block of
// that start gets exactly one more chunk, marked last, so its owner can send the end of the stream.
#pragma once

#include "platform/audio/AudioCapture.h"
#include "platform/runloop/SerialQueue.h"

#include <atomic>
#include <functional>
#include <mutex>

class SVAudioQueueCapture {
public:
    using Block = std::function<void(const std::vector<std::uint8_t>& chunk, bool last)>;
    // Bytes per frame times ceil(16000 * 0.04) frames.
    static constexpr std::size_t kBufferBytes = 1280;

    SVAudioQueueCapture();
    virtual ~SVAudioQueueCapture();
    static SVAudioQueueCapture& sharedInstance();

    // Both return at once; the work runs on the queue "SVSpeechManager" in call order.
    virtual void startRecordWithBlock(Block block);
    virtual void stopRecord();
    bool isRecording() const { return isRecording_; }
    // Blocks until every start and stop asked for so far has run.
    void drain() { managerQueue_.drain(); }

    // Turns one filled buffer into a chunk for the block: padded with zeros to 1280 bytes; while not
    // recording only the first one passes, as the last chunk. Any thread.
    void processAudioBuffer(const std::vector<std::uint8_t>& buffer);
    // Hands the bytes to the block unchanged, when one is set.
    void getDataFromHid(const std::vector<std::uint8_t>& bytes);

private:
    void start(Block block);
    void stop();
    Block currentBlock();

    platform::AudioCapture& capture_;
    std::mutex blockMutex_;
    Block block_;
    std::atomic<bool> isRecording_{false};
    // Buffers seen while not recording since the last start.
    std::atomic<int> lateBuffers_{0};
    // After what its capture thread reads, so a queue still running at the end stops before those go.
    std::unique_ptr<platform::AudioInputQueue> audioQueue_;
    // Last, so queued starts and stops finish before the rest goes.
    platform::SerialQueue managerQueue_{"SVSpeechManager"};
};
