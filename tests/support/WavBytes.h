// The bytes of WAV files for tests of readers and players: chunks, format chunks and whole files,
// broken ones included, built field by field.
#pragma once

#include <cstdint>
#include <string>

namespace test {

inline std::string littleEndian(std::uint32_t value, int bytes) {
    std::string out;
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
    return out;
}

// A chunk whose header may claim another size than its body has.
inline std::string wavChunk(const std::string& id, const std::string& body, std::uint32_t claimed) {
    return id + littleEndian(claimed, 4) + body;
}

inline std::string wavChunk(const std::string& id, const std::string& body) {
    return wavChunk(id, body, static_cast<std::uint32_t>(body.size()));
}

// The 16 bytes of a format chunk's body.
inline std::string wavFormat(std::uint16_t format, std::uint16_t channels, std::uint32_t rate,
                             std::uint16_t bits) {
    const std::uint32_t frame = channels * (bits / 8);
    return littleEndian(format, 2) + littleEndian(channels, 2) + littleEndian(rate, 4) +
           littleEndian(rate * frame, 4) + littleEndian(frame, 2) + littleEndian(bits, 2);
}

inline std::string wavFile(const std::string& chunks) {
    return "RIFF" + littleEndian(static_cast<std::uint32_t>(4 + chunks.size()), 4) + "WAVE" + chunks;
}

// A playable file of `frames` frames of silence.
inline std::string wavSilence(std::uint16_t format, std::uint16_t channels, std::uint32_t rate,
                              std::uint16_t bits, std::uint32_t frames) {
    const std::string data(frames * channels * (bits / 8), bits == 8 ? '\x80' : '\0');
    return wavFile(wavChunk("fmt ", wavFormat(format, channels, rate, bits)) + wavChunk("data", data));
}

} // namespace test
