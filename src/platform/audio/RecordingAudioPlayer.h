// The audio player of tests and of a desktop without sound: records what it was asked to play, follows
// which of those playbacks are still held, and ends one when the test says so.
#pragma once

#include "platform/audio/AudioPlayer.h"

#include <vector>

namespace platform {

class RecordingAudioPlayer : public AudioPlayer {
public:
    struct Request {
        std::string path;
        bool loops = false;
        Finished finished;
        // False once the playback's handle is gone.
        std::shared_ptr<bool> held;
    };

    std::unique_ptr<AudioPlayback> play(const std::string& path, bool loops, Finished finished) override;

    // While refusing, every file counts as one that cannot be played: nothing is recorded.
    void setRefusing(bool refusing) { refusing_ = refusing; }
    const std::vector<Request>& requests() const { return requests_; }
    bool isPlaying(std::size_t request) const { return *requests_.at(request).held; }
    // Ends the playback as the sound output would; a stopped one reports nothing.
    void finish(std::size_t request, bool successfully);

private:
    std::vector<Request> requests_;
    bool refusing_ = false;
};

} // namespace platform
