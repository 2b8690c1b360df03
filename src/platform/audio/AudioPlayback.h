// One sound an AudioPlayer is playing. It plays for as long as this handle lives: letting go of the
// handle stops the sound at once, and its end is then never reported.
#pragma once

namespace platform {

class AudioPlayback {
public:
    virtual ~AudioPlayback() = default;
};

} // namespace platform
