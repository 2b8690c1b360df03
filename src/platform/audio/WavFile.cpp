/*
 * Finds the samples in a WAV file by walking its chunks, and builds the header for writing one.
 * The read keeps a running file position, takes encoding, channels and rate from the format chunk,
 * and returns at the first data chunk, which has to come after it. Both directions go through
 * byte-wise little-endian helpers, so the result does not depend on the machine's byte order.
 */
#include "platform/audio/WavFile.h"

#include <array>
#include <fstream>

namespace platform {
namespace {

constexpr std::uint16_t kFormatPCM = 1;
constexpr std::uint16_t kFormatFloat = 3;
// The sub-format's first two bytes then say which of the two it is.
constexpr std::uint16_t kFormatExtensible = 0xFFFE;
constexpr std::uint16_t kMaxChannels = 32;
constexpr std::uint32_t kMaxSampleRate = 384000;

// The bytes 0x22 0x56 give 0x5622, which is 22050. Going through unsigned char keeps bytes above
// 127 from being sign-extended over the higher ones. The count may be 4 at most.
std::uint32_t littleEndian(const char* bytes, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i)
        value |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i])) << (8 * i);
    return value;
}

void appendLittleEndian(std::string& out, std::uint32_t value, int count) {
    for (int i = 0; i < count; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// An empty result means the combination is unsupported, such as 64-bit floating point or 12-bit
// PCM.
std::optional<WavFile::Encoding> encodingOf(std::uint16_t format, std::uint16_t bits) {
    if (format == kFormatFloat) return bits == 32 ? std::optional(WavFile::Encoding::Float32) : std::nullopt;
    if (format != kFormatPCM) return std::nullopt;
    switch (bits) {
    case 8:
        return WavFile::Encoding::Unsigned8;
    case 16:
        return WavFile::Encoding::Signed16;
    case 24:
        return WavFile::Encoding::Signed24;
    case 32:
        return WavFile::Encoding::Signed32;
    default:
        return std::nullopt;
    }
}

} // namespace

std::string WavFile::pcm16Header(std::uint32_t dataSize, std::uint32_t sampleRate, std::uint16_t channels) {
    constexpr std::uint16_t bitsPerSample = 16;
    // Bytes per frame: stereo gives 4, so 44100 Hz makes 176400 bytes per second below.
    const std::uint16_t blockAlign = static_cast<std::uint16_t>(channels * bitsPerSample / 8);
    std::string header = "RIFF";
    appendLittleEndian(header, 36 + dataSize, 4);
    header += "WAVEfmt ";
    appendLittleEndian(header, 16, 4);
    appendLittleEndian(header, kFormatPCM, 2);
    appendLittleEndian(header, channels, 2);
    appendLittleEndian(header, sampleRate, 4);
    appendLittleEndian(header, sampleRate * blockAlign, 4);
    appendLittleEndian(header, blockAlign, 2);
    appendLittleEndian(header, bitsPerSample, 2);
    header += "data";
    appendLittleEndian(header, dataSize, 4);
    return header;
}

// Error texts have no subject, so a caller can put the file's path in front. The file is opened at
// its end to learn its size, then rewound.
std::optional<WavFile> WavFile::read(const std::string& path, std::string& error) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) {
        error = "cannot be opened";
        return std::nullopt;
    }
    const auto fileSize = static_cast<std::uint64_t>(in.tellg());
    in.seekg(0);
    std::array<char, 12> riff{};
    if (!in.read(riff.data(), riff.size()) || std::string(riff.data(), 4) != "RIFF" ||
        std::string(riff.data() + 8, 4) != "WAVE") {
        error = "is not a RIFF/WAVE file";
        return std::nullopt;
    }
    WavFile wav;
    bool haveFormat = false;
    std::uint64_t position = riff.size();
    // Chunks follow one another, each padded to an even length; unknown ones are skipped.
    std::array<char, 8> chunk{};
    while (in.seekg(static_cast<std::streamoff>(position)) && in.read(chunk.data(), chunk.size())) {
        const std::string id(chunk.data(), 4);
        // Held in 64 bits so that adding a claimed size near 4 GiB to the position cannot wrap
        // round and pass the checks against the file size.
        const std::uint64_t size = littleEndian(chunk.data() + 4, 4);
        const std::uint64_t body = position + chunk.size();
        if (id == "fmt ") {
            std::array<char, 26> fmt{};
            // 16 bytes cover the basic fields; 26 reach the sub-format's first two bytes at offset
            // 24. Longer chunks are read only that far.
            if (size < 16 || body + size > fileSize ||
                !in.read(fmt.data(), std::min<std::uint64_t>(size, 26))) {
                error = "has a short format chunk";
                return std::nullopt;
            }
            std::uint16_t format = littleEndian(fmt.data(), 2);
            // An extensible chunk too short to hold a sub-format keeps its own code, which
            // encodingOf then refuses.
            if (format == kFormatExtensible && size >= 26) format = littleEndian(fmt.data() + 24, 2);
            wav.channels_ = littleEndian(fmt.data() + 2, 2);
            wav.sampleRate_ = littleEndian(fmt.data() + 4, 4);
            const auto bits = static_cast<std::uint16_t>(littleEndian(fmt.data() + 14, 2));
            const auto encoding = encodingOf(format, bits);
            if (!encoding || wav.channels_ == 0 || wav.channels_ > kMaxChannels || wav.sampleRate_ == 0 ||
                wav.sampleRate_ > kMaxSampleRate) {
                error = "holds format " + std::to_string(format) + ", " + std::to_string(bits) + " bits, " +
                        std::to_string(wav.channels_) + " channels at " + std::to_string(wav.sampleRate_) +
                        " Hz, which cannot be played";
                return std::nullopt;
            }
            wav.encoding_ = *encoding;
            // Stereo at 24 bits gives 6. The checks above rule out zero, which the remainder taken
            // in the data branch relies on.
            wav.frameSize_ = wav.channels_ * (bits / 8);
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                error = "has its samples before their format";
                return std::nullopt;
            }
            // A recording cut short keeps the samples it has.
            const std::uint64_t available = std::min(size, fileSize - body);
            wav.dataOffset_ = body;
            // Cuts off a partial last frame: 1000 bytes in 6-byte frames leave 996.
            wav.dataSize_ = available - available % wav.frameSize_;
            if (wav.dataSize_ == 0) {
                error = "has no samples";
                return std::nullopt;
            }
            return wav;
        }
        // A 16-byte format chunk at 12 has its body at 20 and the next chunk at 36; a size of 5
        // would lead to 26, past one padding byte.
        position = body + size + size % 2;
    }
    // Reached when no further chunk header can be read, so no data chunk was found.
    error = haveFormat ? "has no samples" : "has no format chunk";
    return std::nullopt;
}

} // namespace platform
