// The layout of a WAV file's samples, read from its chunk headers with every size checked against the
// file: the sample encoding, channels and rate, and where the samples lie. Players stream the samples
// from there themselves. Recorders write their files with the header it makes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace platform {

class WavFile {
public:
    // Little-endian integer samples of 8 (unsigned), 16, 24 or 32 bits, or 32-bit floating point.
    enum class Encoding { Unsigned8, Signed16, Signed24, Signed32, Float32 };

    // None, with `error` saying why, when the file cannot be read or is no WAV file of those encodings.
    static std::optional<WavFile> read(const std::string& path, std::string& error);
    // The 44-byte header of a file of 16-bit PCM whose samples, `dataSize` bytes, follow it.
    static std::string pcm16Header(std::uint32_t dataSize, std::uint32_t sampleRate, std::uint16_t channels);

    Encoding encoding() const { return encoding_; }
    std::uint16_t channels() const { return channels_; }
    std::uint32_t sampleRate() const { return sampleRate_; }
    // The bytes of one frame: a sample of every channel.
    std::uint32_t frameSize() const { return frameSize_; }
    std::uint64_t dataOffset() const { return dataOffset_; }
    // Whole frames only, and never more than the file holds, whatever its header claims.
    std::uint64_t dataSize() const { return dataSize_; }

private:
    Encoding encoding_ = Encoding::Signed16;
    std::uint16_t channels_ = 0;
    std::uint32_t sampleRate_ = 0;
    std::uint32_t frameSize_ = 0;
    std::uint64_t dataOffset_ = 0;
    std::uint64_t dataSize_ = 0;
};

} // namespace platform
