// One WAV file playing through PulseAudio's simple API on a worker thread of its own. The worker only
// reads the file and writes the stream; its outcome, and any trouble worth a log line, go to the main loop.
#pragma once

#include "platform/audio/AudioPlayer.h"
#include "platform/audio/WavFile.h"
#include "platform/runloop/RunLoop.h"

#include <atomic>
#include <memory>
#include <thread>

namespace platform {

class PulsePlayback : public AudioPlayback {
public:
    struct Source {
        std::string server;
        std::string path;
        WavFile wav;
        bool loops = false;
    };

    PulsePlayback(RunLoop& loop, Source source, AudioPlayer::Finished finished);
    // Drops what is still queued for the speakers and waits for the worker; the main thread only.
    ~PulsePlayback() override;
    PulsePlayback(const PulsePlayback&) = delete;
    PulsePlayback& operator=(const PulsePlayback&) = delete;

private:
    void run(const Source& source);
    // Returns the text of the trouble that ended the playback; empty when it reached its end or was stopped.
    std::string stream(const Source& source);
    void report(const std::string& trouble);

    RunLoop& loop_;
    AudioPlayer::Finished finished_;
    std::atomic<bool> stopping_{false};
    // Read on the main loop only: a report posted before the handle went is dropped when it arrives.
    std::shared_ptr<bool> held_ = std::make_shared<bool>(true);
    std::thread worker_;
};

} // namespace platform
