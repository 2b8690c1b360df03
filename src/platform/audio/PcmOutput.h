// Port to the desktop's sound output for sound made while it plays (speech, decoded streams): a stream of
// 16-bit signed samples that a worker thread feeds. The stream buffers little, so a worker that stops
// feeding is heard to stop at once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace platform {

struct PcmFormat {
    std::uint32_t sampleRate = 22050;
    std::uint16_t channels = 1;
};

class PcmStream {
public:
    virtual ~PcmStream() = default;
    // Writes interleaved samples, waiting while the stream's buffer is full. False, with `error` saying why,
    // when the output no longer takes sound. The feeding thread only.
    virtual bool write(const std::int16_t* samples, std::size_t count, std::string& error) = 0;
    // Drops what is buffered and not yet heard.
    virtual void flush() = 0;
    // Waits until everything written has been heard.
    virtual bool drain(std::string& error) = 0;
};

class PcmOutput {
public:
    virtual ~PcmOutput() = default;
    // A stream for sound of `format`; null, with `error` saying why, when there is no sound output. Any
    // thread.
    virtual std::unique_ptr<PcmStream> openStream(const PcmFormat& format, std::string& error) = 0;
};

} // namespace platform
