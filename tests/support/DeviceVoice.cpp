/*
 * Turns PCM samples into the packet streams of the chip families and records beside them what a
 * decoder should give. The ADPCM methods cut the samples into pieces, run them through encode,
 * pack the codes into bytes and add a header, filling frames, pcm and batches in the same order.
 * One AdpcmState runs through a whole stream, so pieces must be encoded in sequence, and a packet
 * that carries the state needs it as it was before its piece was encoded. plan6Pcm uses no codec
 * and sends the samples themselves.
 */
#include "support/DeviceVoice.h"

#include "device/audio/ImaAdpcm.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace devicesim {

namespace {

using Bytes = std::vector<std::uint8_t>;

// Encodes one sample at a time, so the codes and the predictor after each are both known.
struct Encoded {
    // One code in each byte, not yet packed in pairs.
    std::vector<std::uint8_t> codes;
    // ADPCM loses detail, so these differ from the input samples; a test compares decoded audio
    // with these.
    std::vector<std::int16_t> pcm;
};

// Advances `state`, so the next call carries on where this one ended; callers that need the
// starting state must copy it first.
Encoded encode(AdpcmState& state, std::span<const std::int16_t> samples) {
    Encoded out;
    for (std::int16_t sample : samples) {
        std::uint8_t code = 0;
        adpcmEncode(state, std::span(&sample, 1), std::span(&code, 1));
        out.codes.push_back(code);
        out.pcm.push_back(static_cast<std::int16_t>(state.valprev));
    }
    return out;
}

enum class Nibbles { lowFirst, highFirst };

// Codes 1 and 2 become 0x21 with lowFirst and 0x12 with highFirst. With an odd count the last byte
// keeps a zero nibble.
Bytes pack(std::span<const std::uint8_t> codes, Nibbles order) {
    Bytes bytes((codes.size() + 1) / 2, 0);
    for (std::size_t k = 0; k < codes.size(); ++k) {
        const bool low = (k % 2 == 0) == (order == Nibbles::lowFirst);
        bytes[k / 2] |= static_cast<std::uint8_t>(low ? codes[k] : codes[k] << 4);
    }
    return bytes;
}

void append(std::vector<std::uint8_t>& to, std::span<const std::uint8_t> bytes) {
    to.insert(to.end(), bytes.begin(), bytes.end());
}

// Extends pcm and batches together so that they stay in step. Each sample goes out low byte first:
// -2 becomes FE FF.
void appendPcm(VoiceStream& stream, std::span<const std::int16_t> pcm) {
    stream.pcm.insert(stream.pcm.end(), pcm.begin(), pcm.end());
    for (std::int16_t sample : pcm) {
        stream.batches.push_back(static_cast<std::uint8_t>(sample & 0xff));
        stream.batches.push_back(static_cast<std::uint8_t>((sample >> 8) & 0xff));
    }
}

// The samples in pieces of `size` (the last piece only when whole).
template <typename Fn> void forEachPiece(std::span<const std::int16_t> samples, std::size_t size, Fn&& fn) {
    // With 250 samples and size 100 the pieces start at 0 and 100, and the last 50 samples are
    // dropped. `size` must be above zero or the loop never ends.
    for (std::size_t at = 0; at + size <= samples.size(); at += size)
        fn(samples.subspan(at, size), at / size);
}

} // namespace

std::vector<std::int16_t> DeviceVoice::speech(std::size_t count) {
    std::vector<std::int16_t> samples(count);
    for (std::size_t k = 0; k < count; ++k) {
        const double t = static_cast<double>(k) / 16000.0;
        const double swell = 0.5 + 0.5 * std::sin(2 * std::numbers::pi * 3 * t);
        const double tone =
            std::sin(2 * std::numbers::pi * 220 * t) + 0.4 * std::sin(2 * std::numbers::pi * 1330 * t);
        // The tone stays within 1.4 and the swell within 1, so the peak is below 19600 and the
        // cast cannot overflow.
        samples[k] = static_cast<std::int16_t>(14000 * swell * tone);
    }
    return samples;
}

VoiceStream DeviceVoice::bluetooth(std::span<const std::int16_t> samples, std::size_t valueBytes) {
    VoiceStream stream;
    AdpcmState state;
    // Rounds down to an even count so that the last byte holds two real codes: 7 samples become 6.
    const Encoded encoded = encode(state, samples.first(samples.size() / 2 * 2));
    const Bytes codes = pack(encoded.codes, Nibbles::lowFirst);
    for (std::size_t at = 0; at < codes.size(); at += valueBytes)
        stream.frames.emplace_back(codes.begin() + static_cast<std::ptrdiff_t>(at),
                                   codes.begin() +
                                       static_cast<std::ptrdiff_t>(std::min(at + valueBytes, codes.size())));
    stream.pcm = encoded.pcm;
    // The batches carry the packed codes here, as in fourD, and not PCM bytes.
    stream.batches = codes;
    return stream;
}

VoiceStream DeviceVoice::fourD(std::span<const std::int16_t> samples) {
    VoiceStream stream;
    AdpcmState state;
    // 100 samples pack into 50 bytes, which with the six header bytes make 56, padded to 64. The
    // sequence number goes low byte first: piece 300 sends 2C 01.
    forEachPiece(samples, 100, [&](std::span<const std::int16_t> piece, std::size_t number) {
        const Encoded encoded = encode(state, piece);
        const Bytes codes = pack(encoded.codes, Nibbles::lowFirst);
        Bytes frame = {0x0D,
                       0x5A,
                       0x3F,
                       0x02,
                       static_cast<std::uint8_t>(number & 0xff),
                       static_cast<std::uint8_t>(number >> 8 & 0xff)};
        append(frame, codes);
        frame.resize(64, 0);
        stream.frames.push_back(frame);
        stream.pcm.insert(stream.pcm.end(), encoded.pcm.begin(), encoded.pcm.end());
        append(stream.batches, codes);
    });
    return stream;
}

VoiceStream DeviceVoice::plan7(std::span<const std::int16_t> samples, std::size_t blockBytes,
                               bool sixteenKilohertz) {
    constexpr std::size_t kPacketCodes = 57;
    VoiceStream stream;
    AdpcmState state;
    forEachPiece(samples, blockBytes * 2, [&](std::span<const std::int16_t> piece, std::size_t) {
        // Copied before encode moves the state on, since the header must hold the values a decoder
        // starts the block with.
        const AdpcmState start = state;
        const Encoded encoded = encode(state, piece);
        const Bytes codes = pack(encoded.codes, Nibbles::highFirst);
        // A block of 114 bytes makes two frames that repeat the same start state. `blockBytes`
        // must be a multiple of 57, because subspan takes a full 57 bytes each time.
        for (std::size_t at = 0; at < codes.size(); at += kPacketCodes) {
            // Sent high byte first, whereas plan6 and plan4 send the predictor low byte first.
            const auto predictor = static_cast<std::uint16_t>(start.valprev);
            Bytes frame = {0xA5,
                           0x00,
                           0x00,
                           static_cast<std::uint8_t>(sixteenKilohertz ? 0x80 : 0x00),
                           static_cast<std::uint8_t>(start.index),
                           static_cast<std::uint8_t>(predictor >> 8),
                           static_cast<std::uint8_t>(predictor & 0xff)};
            append(frame, std::span(codes).subspan(at, kPacketCodes));
            stream.frames.push_back(frame);
        }
        appendPcm(stream, encoded.pcm);
    });
    return stream;
}

VoiceStream DeviceVoice::plan6(std::span<const std::int16_t> samples, std::size_t packetBytes) {
    constexpr std::size_t kReportData = 32;
    VoiceStream stream;
    AdpcmState state;
    // Four bytes of each packet are header and each other byte holds two samples, so `packetBytes`
    // must be greater than 4.
    forEachPiece(samples, (packetBytes - 4) * 2, [&](std::span<const std::int16_t> piece, std::size_t) {
        const auto predictor = static_cast<std::uint16_t>(state.valprev);
        Bytes packet = {static_cast<std::uint8_t>(predictor & 0xff),
                        static_cast<std::uint8_t>(predictor >> 8), static_cast<std::uint8_t>(state.index),
                        0x00};
        const Encoded encoded = encode(state, piece);
        append(packet, pack(encoded.codes, Nibbles::lowFirst));
        // Rounds up to whole reports: a 60-byte packet grows to 64 and fills two.
        packet.resize((packet.size() + kReportData - 1) / kReportData * kReportData, 0);
        for (std::size_t at = 0; at < packet.size(); at += kReportData) {
            Bytes frame = {0x1B};
            append(frame, std::span(packet).subspan(at, kReportData));
            stream.frames.push_back(frame);
        }
        appendPcm(stream, encoded.pcm);
    });
    return stream;
}

VoiceStream DeviceVoice::plan6Pcm(std::span<const std::int16_t> samples) {
    VoiceStream stream;
    // 16 samples are 32 bytes. `before` marks where this piece begins in batches, so the frame
    // takes just the bytes appendPcm added.
    forEachPiece(samples, 16, [&](std::span<const std::int16_t> piece, std::size_t) {
        const std::size_t before = stream.batches.size();
        appendPcm(stream, piece);
        Bytes frame = {0x1B};
        append(frame, std::span(stream.batches).subspan(before));
        stream.frames.push_back(frame);
    });
    return stream;
}

VoiceStream DeviceVoice::plan4(std::span<const std::int16_t> samples, bool headerEveryPacket) {
    VoiceStream stream;
    AdpcmState state;
    std::size_t at = 0;
    for (std::size_t number = 0;; ++number) {
        // Without a header in every packet, byte 1 of later packets runs 2, 3, ... 255, then 1
        // again, and so never repeats the 0 that marks the first packet.
        const bool header = headerEveryPacket || number == 0;
        // Counted in packed bytes, two samples each: 96 takes 192 samples. 46 and 50 bring the
        // first and the later packets to the same 52 bytes.
        const std::size_t codes = headerEveryPacket ? 96 : header ? 46 : 50;
        // The loop's only way out; samples that do not fill a packet are left out of frames and
        // pcm alike.
        if (at + codes * 2 > samples.size()) break;
        const AdpcmState start = state;
        const Encoded encoded = encode(state, samples.subspan(at, codes * 2));
        at += codes * 2;
        const auto predictor = static_cast<std::uint16_t>(start.valprev);
        const Bytes state3 = {static_cast<std::uint8_t>(start.index),
                              static_cast<std::uint8_t>(predictor & 0xff),
                              static_cast<std::uint8_t>(predictor >> 8)};
        Bytes frame = {0x1B};
        if (headerEveryPacket) {
            // Narrowed to a byte, the counter wraps after 32 packets: packet 33 sends 8 as packet
            // 1 does.
            frame.push_back(static_cast<std::uint8_t>(number << 3));
        } else {
            // Byte 1 is 0 only on the packet that sets the state; byte 2 is not read on it.
            frame.push_back(header ? 0 : static_cast<std::uint8_t>(number % 255 + 1));
            if (header) frame.push_back(0);
        }
        if (header) append(frame, state3);
        append(frame, pack(encoded.codes, Nibbles::highFirst));
        stream.frames.push_back(frame);
        appendPcm(stream, encoded.pcm);
    }
    return stream;
}

} // namespace devicesim
