// Port to the desktop's sound input: input queues that record the default input device as 16-bit
// little-endian PCM and hand it over in buffers of a fixed size on a capture thread of their own.
#pragma once

#include "platform/audio/AudioInputQueue.h"

#include <functional>
#include <memory>

namespace platform {

struct AudioCaptureFormat {
    std::uint32_t sampleRate = 16000;
    std::uint16_t channels = 1;
};

class AudioCapture {
public:
    // Runs on the capture thread with each full buffer of exactly the asked size.
    using Buffers = std::function<void(std::vector<std::uint8_t> buffer)>;

    virtual ~AudioCapture() = default;
    // A stopped queue; `status` is 0 when it was made, else why not. A queue that could not be made is
    // still returned: it delivers nothing and its start and stop report the same status.
    virtual std::unique_ptr<AudioInputQueue> newInput(const AudioCaptureFormat& format,
                                                      std::size_t bufferBytes, Buffers onBuffer,
                                                      std::int32_t& status) = 0;
};

} // namespace platform
