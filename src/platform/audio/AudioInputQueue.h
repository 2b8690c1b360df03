// One input queue of the AudioCapture port: started once, stopped once, then dropped.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

class AudioInputQueue {
public:
    // Stops the queue if it still runs.
    virtual ~AudioInputQueue() = default;
    // 0 when recording began, else a non-zero status.
    virtual std::int32_t start() = 0;
    // Stops at once, whatever the device is doing, and returns only when no buffer is being handed over
    // any more; `remainder` gets what was recorded short of a full buffer. 0, or a non-zero status.
    virtual std::int32_t stop(std::vector<std::uint8_t>& remainder) = 0;
};

} // namespace platform
