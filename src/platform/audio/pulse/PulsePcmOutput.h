// Streams of samples made while they play, through PulseAudio's simple API (PipeWire answers the same
// protocol), with about 50 ms buffered: a feeder that stops writing is heard to stop almost at once.
#pragma once

#include "platform/audio/PcmOutput.h"

namespace platform {

class PulsePcmOutput : public PcmOutput {
public:
    // `server` as PulseAudio names servers; empty for the user's own.
    explicit PulsePcmOutput(std::string server = {}) : server_(std::move(server)) {}

    std::unique_ptr<PcmStream> openStream(const PcmFormat& format, std::string& error) override;

private:
    std::string server_;
};

} // namespace platform
