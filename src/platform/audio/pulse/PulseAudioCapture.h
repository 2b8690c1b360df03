// Records the default input through the PulseAudio server (PipeWire answers the same protocol): each
// input queue has its own connection and threaded main loop, whose thread hands the buffers over.
#pragma once

#include "platform/audio/AudioCapture.h"

#include <string>

namespace platform {

class PulseAudioCapture : public AudioCapture {
public:
    // `server` as PulseAudio names servers; empty for the user's own.
    explicit PulseAudioCapture(std::string server = {}) : server_(std::move(server)) {}

    std::unique_ptr<AudioInputQueue> newInput(const AudioCaptureFormat& format, std::size_t bufferBytes,
                                              Buffers onBuffer, std::int32_t& status) override;

private:
    std::string server_;
};

} // namespace platform
