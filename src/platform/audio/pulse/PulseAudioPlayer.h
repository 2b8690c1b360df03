// Plays WAV files through the PulseAudio sound server (PipeWire answers the same protocol): each playback
// streams its file from a worker thread of its own and reports its end on the main loop.
#pragma once

#include "platform/audio/AudioPlayer.h"
#include "platform/runloop/RunLoop.h"

namespace platform {

class PulseAudioPlayer : public AudioPlayer {
public:
    // `server` as PulseAudio names servers ("unix:/run/user/1000/pulse/native"); empty for the user's own.
    explicit PulseAudioPlayer(RunLoop& loop, std::string server = {})
        : loop_(loop), server_(std::move(server)) {}

    std::unique_ptr<AudioPlayback> play(const std::string& path, bool loops, Finished finished) override;

private:
    RunLoop& loop_;
    std::string server_;
};

} // namespace platform
