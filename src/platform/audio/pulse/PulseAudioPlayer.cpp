/*
 * Reads the WAV file before anything is played, so a bad one gives null at once. Connecting
 * happens later on the playback's thread, so server trouble reaches the caller through `finished`.
 */
#include "platform/audio/pulse/PulseAudioPlayer.h"

#include "platform/audio/pulse/PulsePlayback.h"
#include "platform/foundation/Log.h"

namespace platform {

std::unique_ptr<AudioPlayback> PulseAudioPlayer::play(const std::string& path, bool loops,
                                                      Finished finished) {
    std::string error;
    auto wav = WavFile::read(path, error);
    if (!wav) {
        Log::write("audio: " + path + " " + error + "; nothing is played");
        return nullptr;
    }
    return std::make_unique<PulsePlayback>(loop_, PulsePlayback::Source{server_, path, *wav, loops},
                                           std::move(finished));
}

} // namespace platform
