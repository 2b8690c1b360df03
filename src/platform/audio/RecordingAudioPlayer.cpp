/*
 * Stands in for playback by noting requests. Each request shares a flag with the handle it
 * returned, and the handle's destructor lowers it, which is how finish knows to stay silent.
 */
#include "platform/audio/RecordingAudioPlayer.h"

#include "platform/foundation/Log.h"

namespace platform {
namespace {

class RecordedPlayback : public AudioPlayback {
public:
    explicit RecordedPlayback(std::shared_ptr<bool> held) : held_(std::move(held)) {}
    ~RecordedPlayback() override { *held_ = false; }

private:
    std::shared_ptr<bool> held_;
};

} // namespace

std::unique_ptr<AudioPlayback> RecordingAudioPlayer::play(const std::string& path, bool loops,
                                                          Finished finished) {
    if (refusing_) {
        Log::write("audio: " + path + " cannot be played");
        return nullptr;
    }
    auto held = std::make_shared<bool>(true);
    requests_.push_back({path, loops, std::move(finished), held});
    return std::make_unique<RecordedPlayback>(held);
}

// An unknown index throws from at. The request stays listed afterwards and counts as playing until
// its handle is dropped.
void RecordingAudioPlayer::finish(std::size_t request, bool successfully) {
    const Request& r = requests_.at(request);
    if (*r.held && r.finished) r.finished(successfully);
}

} // namespace platform
