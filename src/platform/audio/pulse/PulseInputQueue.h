// One record stream from the default source on a pa_threaded_mainloop of its own: the loop's thread
// gathers what the server sends into buffers of the asked size and hands each full one over. Stopping
// corks and disconnects under the loop's lock without waiting for the server, so a stalled source never
// holds a stop.
#pragma once

#include "platform/audio/AudioCapture.h"

#include <functional>
#include <string>

struct pa_context;
struct pa_stream;
struct pa_threaded_mainloop;

namespace platform {

class PulseInputQueue : public AudioInputQueue {
public:
    // Connects to the server, waiting up to `timeout` seconds; status() tells how that went.
    PulseInputQueue(const std::string& server, const AudioCaptureFormat& format, std::size_t bufferBytes,
                    AudioCapture::Buffers onBuffer, double timeout);
    ~PulseInputQueue() override;
    PulseInputQueue(const PulseInputQueue&) = delete;
    PulseInputQueue& operator=(const PulseInputQueue&) = delete;

    // 0 once connected, else a PulseAudio error code.
    std::int32_t status() const { return status_; }
    std::int32_t start() override;
    std::int32_t stop(std::vector<std::uint8_t>& remainder) override;

    // The loop thread's callbacks; public only so the C callbacks can reach them.
    void signal();
    void expire();
    void readable();

private:
    // With the loop's lock held: waits until `done` holds or the time allowed runs out.
    bool waitFor(const std::function<bool()>& done);
    std::int32_t lastError() const;

    AudioCaptureFormat format_;
    std::size_t bufferBytes_;
    AudioCapture::Buffers onBuffer_;
    double timeout_;
    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::vector<std::uint8_t> pending_;
    std::int32_t status_ = 0;
    bool expired_ = false;
};

} // namespace platform
