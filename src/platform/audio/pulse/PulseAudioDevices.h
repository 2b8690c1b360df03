// The audio devices of the PulseAudio server (PipeWire answers the same protocol): its sources are the
// input devices and its sinks the output devices, both kinds of output defaulting to the default sink.
// Each call is one short connection of its own, bounded in time, so the caller's thread is never held
// long; an unreachable server gives an empty list, no default and a failed set, with a log line.
#pragma once

#include "platform/audio/AudioDevices.h"

namespace platform {

class PulseSession;

class PulseAudioDevices : public AudioDevices {
public:
    // `server` as PulseAudio names servers; empty for the user's own.
    explicit PulseAudioDevices(std::string server = {}, double timeout = 2.0)
        : server_(std::move(server)), timeout_(timeout) {}

    std::vector<AudioDevice> devices() override;
    AudioDeviceId defaultDevice(AudioDeviceKind kind) override;
    std::int32_t setDefaultDevice(AudioDeviceKind kind, AudioDeviceId device) override;

    // Sources and sinks are numbered apart by the server; sink ids carry this bit.
    static constexpr AudioDeviceId kSinkBit = 0x80000000u;

    struct Entry {
        AudioDevice device;
        // The server's own name of the source or sink.
        std::string serverName;
    };

private:
    std::vector<Entry> list(PulseSession& session);

    std::string server_;
    double timeout_;
};

} // namespace platform
