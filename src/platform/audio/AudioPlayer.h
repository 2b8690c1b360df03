// Port to the desktop's sound output: plays WAV files, once or over and over, each while its handle lives.
#pragma once

#include "platform/audio/AudioPlayback.h"

#include <functional>
#include <memory>
#include <string>

namespace platform {

class AudioPlayer {
public:
    // Runs once on the main loop when a playback ends by itself: true at the end of its file, false when
    // it could not go on (no sound server, the file went away), after a log line saying why.
    using Finished = std::function<void(bool successfully)>;

    virtual ~AudioPlayer() = default;
    // Starts playing the WAV file at `path`, again from its start at each end while `loops`; `finished`
    // may be empty. None, after a log line, when the file is no WAV file the player can play.
    virtual std::unique_ptr<AudioPlayback> play(const std::string& path, bool loops, Finished finished) = 0;
};

} // namespace platform
