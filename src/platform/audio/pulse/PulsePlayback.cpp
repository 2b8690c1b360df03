/*
 * Streams the samples of a WAV file to the sound server from a worker thread and posts the outcome
 * to the main loop unless the playback was stopped. The constructor starts the worker in run(),
 * which leaves the playing to stream() and the result to report(). `stopping_` tells the worker to
 * end, while `held_` is shared with the posted report, which may run after the playback is gone.
 */
#include "platform/audio/pulse/PulsePlayback.h"

#include "platform/foundation/Log.h"

#include <fstream>
#include <pulse/error.h>
#include <pulse/simple.h>
#include <vector>

namespace platform {
namespace {

// Little audio is queued ahead, so a stop is heard at once and a write never blocks the worker long.
constexpr pa_usec_t kQueuedAudio = 100'000;
// Also sets how often the worker looks at `stopping_`: 1024 frames at 44100 Hz last about 23 ms.
constexpr std::size_t kChunkFrames = 1024;

pa_sample_format_t sampleFormat(WavFile::Encoding encoding) {
    switch (encoding) {
    case WavFile::Encoding::Unsigned8:
        return PA_SAMPLE_U8;
    case WavFile::Encoding::Signed16:
        return PA_SAMPLE_S16LE;
    case WavFile::Encoding::Signed24:
        return PA_SAMPLE_S24LE;
    case WavFile::Encoding::Signed32:
        return PA_SAMPLE_S32LE;
    case WavFile::Encoding::Float32:
        return PA_SAMPLE_FLOAT32LE;
    }
    return PA_SAMPLE_INVALID;
}

// Frees the connection on each of the early returns in stream().
struct SimpleStream {
    pa_simple* stream = nullptr;
    ~SimpleStream() {
        if (stream) pa_simple_free(stream);
    }
};

} // namespace

// The thread starts inside the initialiser list, so `worker_` has to stay the last member: run()
// may use the others before the constructor has finished.
PulsePlayback::PulsePlayback(RunLoop& loop, Source source, AudioPlayer::Finished finished)
    : loop_(loop), finished_(std::move(finished)),
      worker_([this, source = std::move(source)] { run(source); }) {}

PulsePlayback::~PulsePlayback() {
    // Must be set before the join, or a looping playback would never let it return.
    stopping_ = true;
    *held_ = false;
    worker_.join();
}

void PulsePlayback::run(const Source& source) {
    const std::string trouble = stream(source);
    if (!stopping_) report(trouble.empty() ? trouble : source.path + ": " + trouble);
}

std::string PulsePlayback::stream(const Source& source) {
    const WavFile& wav = source.wav;
    const pa_sample_spec spec{sampleFormat(wav.encoding()), wav.sampleRate(),
                              static_cast<std::uint8_t>(wav.channels())};
    const auto unset = static_cast<std::uint32_t>(-1);
    const pa_buffer_attr buffering{unset, static_cast<std::uint32_t>(pa_usec_to_bytes(kQueuedAudio, &spec)),
                                   unset, unset, unset};
    int error = 0;
    SimpleStream out{pa_simple_new(source.server.empty() ? nullptr : source.server.c_str(), "Sorvane",
                                   PA_STREAM_PLAYBACK, nullptr, "sound", &spec, nullptr, &buffering, &error)};
    if (!out.stream) return std::string("no sound server: ") + pa_strerror(error);
    std::ifstream file(source.path, std::ios::binary);
    // For 16-bit stereo a frame is 4 bytes, so a chunk is 4096 bytes.
    std::vector<char> chunk(kChunkFrames * wav.frameSize());
    // A file that cannot be opened is not checked for separately: its reads yield nothing and end
    // in the `got == 0` return.
    do {
        file.clear();
        file.seekg(static_cast<std::streamoff>(wav.dataOffset()));
        std::uint64_t left = wav.dataSize();
        while (left > 0 && !stopping_) {
            file.read(chunk.data(),
                      static_cast<std::streamsize>(std::min<std::uint64_t>(left, chunk.size())));
            // A short read can end inside a frame, while the server takes whole frames only: 4094
            // bytes of 4-byte frames are cut to 4092.
            const auto got = static_cast<std::size_t>(file.gcount()) / wav.frameSize() * wav.frameSize();
            // The file shrank since it was opened: without samples a loop would only spin.
            if (got == 0) return "the file lost its samples while playing";
            if (pa_simple_write(out.stream, chunk.data(), got, &error) < 0)
                return std::string("the sound server stopped taking audio: ") + pa_strerror(error);
            left -= got;
        }
    } while (source.loops && !stopping_);
    // A stop throws away what is queued; a normal end waits below until it has been heard.
    if (stopping_) {
        pa_simple_flush(out.stream, nullptr);
        return {};
    }
    if (pa_simple_drain(out.stream, &error) < 0)
        return std::string("the sound did not play out: ") + pa_strerror(error);
    return {};
}

void PulsePlayback::report(const std::string& trouble) {
    // The task captures copies instead of `this`, since the playback may be destroyed before it
    // runs. This also lets `finished` destroy the playback it reports on.
    loop_.post([held = held_, finished = finished_, trouble] {
        if (!*held) return;
        if (!trouble.empty()) Log::write("audio: " + trouble);
        if (finished) finished(trouble.empty());
    });
}

} // namespace platform
