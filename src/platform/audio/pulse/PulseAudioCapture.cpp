#include "platform/audio/pulse/PulseAudioCapture.h"

#include "platform/audio/pulse/PulseInputQueue.h"

namespace platform {
namespace {
// A server that does not answer within this long counts as missing.
constexpr double kConnectTimeout = 3.0;
} // namespace

std::unique_ptr<AudioInputQueue> PulseAudioCapture::newInput(const AudioCaptureFormat& format,
                                                             std::size_t bufferBytes, Buffers onBuffer,
                                                             std::int32_t& status) {
    auto queue =
        std::make_unique<PulseInputQueue>(server_, format, bufferBytes, std::move(onBuffer), kConnectTimeout);
    status = queue->status();
    return queue;
}

} // namespace platform
