// The sound output of tests: every stream is written to a WAV file of its own in a folder, as fast as it
// is fed, and can be held at a given length so a test catches the feeder mid-way. Thread-safe.
#pragma once

#include "platform/audio/PcmOutput.h"

#include <condition_variable>
#include <functional>
#include <limits>
#include <mutex>
#include <vector>

namespace platform {

class RecordingPcmOutput : public PcmOutput {
public:
    struct Recording {
        std::string path;
        PcmFormat format;
        std::vector<std::int16_t> samples;
        // How often the feeder threw away what was buffered.
        std::size_t flushes = 0;
        bool closed = false;
    };

    explicit RecordingPcmOutput(std::string folder) : folder_(std::move(folder)) {}

    std::unique_ptr<PcmStream> openStream(const PcmFormat& format, std::string& error) override;

    // While held, a write that would pass `samples` in its stream waits, with the stream at exactly that
    // length, until `release`.
    void holdAt(std::size_t samples);
    void release();
    // Whether a writer waits at the held length now.
    bool isHolding() const;
    // Runs on the writer's thread each time a writer starts to wait at the held length.
    void setOnHold(std::function<void()> onHold);
    void setRefusing(bool refusing);

    std::size_t streamCount() const;
    // A copy of the stream's record so far.
    Recording recording(std::size_t stream) const;

private:
    class Stream;

    std::string folder_;
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Recording> recordings_;
    std::size_t holdAt_ = std::numeric_limits<std::size_t>::max();
    bool holding_ = false;
    std::function<void()> onHold_;
    bool refusing_ = false;
};

} // namespace platform
