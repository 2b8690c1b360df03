/*
 * Opens playback streams on PulseAudio's blocking simple API and wraps each in a PcmStream that
 * owns it. Samples are 16-bit little-endian, and failures come back as text in `error`.
 */
#include "platform/audio/pulse/PulsePcmOutput.h"

#include <pulse/error.h>
#include <pulse/simple.h>

namespace platform {
namespace {

// In microseconds; at 24000 Hz mono this comes to 24000 * 2 * 0.05 = 2400 bytes.
constexpr pa_usec_t kBufferedAudio = 50'000;

class PulsePcmStream : public PcmStream {
public:
    // Takes over `stream`, which must not be null because the destructor frees it unchecked.
    // Freeing does not wait for queued audio, so drain() has to come first when the end should be
    // heard.
    explicit PulsePcmStream(pa_simple* stream) : stream_(stream) {}
    ~PulsePcmStream() override { pa_simple_free(stream_); }

    // `count` is in samples, not frames: 100 stereo frames are 200 samples, or 400 bytes.
    bool write(const std::int16_t* samples, std::size_t count, std::string& error) override {
        int code = 0;
        if (pa_simple_write(stream_, samples, count * sizeof(std::int16_t), &code) >= 0) return true;
        error = std::string("the sound server stopped taking audio: ") + pa_strerror(code);
        return false;
    }
    void flush() override { pa_simple_flush(stream_, nullptr); }
    bool drain(std::string& error) override {
        int code = 0;
        if (pa_simple_drain(stream_, &code) >= 0) return true;
        error = std::string("the sound did not play out: ") + pa_strerror(code);
        return false;
    }

private:
    pa_simple* stream_;
};

} // namespace

std::unique_ptr<PcmStream> PulsePcmOutput::openStream(const PcmFormat& format, std::string& error) {
    const pa_sample_spec spec{PA_SAMPLE_S16LE, format.sampleRate, static_cast<std::uint8_t>(format.channels)};
    // The server picks a value for each field set to this, leaving only the target length fixed.
    const auto unset = static_cast<std::uint32_t>(-1);
    const pa_buffer_attr buffering{unset, static_cast<std::uint32_t>(pa_usec_to_bytes(kBufferedAudio, &spec)),
                                   unset, unset, unset};
    int code = 0;
    pa_simple* stream =
        pa_simple_new(server_.empty() ? nullptr : server_.c_str(), "Sorvane", PA_STREAM_PLAYBACK, nullptr,
                      "speech", &spec, nullptr, &buffering, &code);
    if (!stream) {
        error = std::string("no sound server: ") + pa_strerror(code);
        return nullptr;
    }
    return std::make_unique<PulsePcmStream>(stream);
}

} // namespace platform
