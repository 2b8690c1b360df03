#include "device/audio/ImaAdpcm.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::array<std::int32_t, 89> kStepSizes = {
    7,    8,     9,     10,    11,    12,    13,    14,    16,    17,    19,    21,    23,    25,   28,
    31,   34,    37,    41,    45,    50,    55,    60,    66,    73,    80,    88,    97,    107,  118,
    130,  143,   157,   173,   190,   209,   230,   253,   279,   307,   337,   371,   408,   449,  494,
    544,  598,   658,   724,   796,   876,   963,   1060,  1166,  1282,  1411,  1552,  1707,  1878, 2066,
    2272, 2499,  2749,  3024,  3327,  3660,  4026,  4428,  4871,  5358,  5894,  6484,  7132,  7845, 8630,
    9493, 10442, 11487, 12635, 13899, 15289, 16818, 18500, 20350, 22385, 24623, 27086, 29794, 32767};

constexpr std::array<std::int32_t, 16> kIndexAdjust = {-1, -1, -1, -1, 2, 4, 6, 8,
                                                       -1, -1, -1, -1, 2, 4, 6, 8};

constexpr std::int32_t kMaxIndex = 88;

// A step index from outside (a packet header, a caller) above the table counts as its last entry.
std::int32_t boundedIndex(std::int32_t index) {
    return std::clamp(index, 0, kMaxIndex);
}

// The one decoding step every decoder shares; the step is the one of the old index. The index must be
// within the table: each entry point bounds the one it was given, and this step keeps it there.
std::int32_t decodeCode(std::uint8_t code, std::int32_t& predictor, std::int32_t& index) {
    const std::int32_t step = kStepSizes[static_cast<std::size_t>(index)];
    std::int32_t diff = step >> 3;
    if (code & 4) diff += step;
    if (code & 2) diff += step >> 1;
    if (code & 1) diff += step >> 2;
    predictor = std::clamp(code & 8 ? predictor - diff : predictor + diff, -32768, 32767);
    index = boundedIndex(index + kIndexAdjust[code & 0x0f]);
    return predictor;
}

std::uint8_t encodeSample(std::int32_t sample, std::int32_t& predictor, std::int32_t& index) {
    const std::int32_t step = kStepSizes[static_cast<std::size_t>(index)];
    std::int32_t diff = sample - predictor;
    std::uint8_t code = 0;
    if (diff < 0) {
        code = 8;
        diff = -diff;
    }
    // Each bit halves the step it is compared against, as the decoder rebuilds the difference.
    std::int32_t compared = step;
    for (std::uint8_t bit = 4; bit != 0; bit >>= 1) {
        if (diff >= compared) {
            code |= bit;
            diff -= compared;
        }
        compared >>= 1;
    }
    decodeCode(code, predictor, index);
    return code;
}

ImaDecoderState gPacketDecoder;

enum class NibbleOrder { highFirst, lowFirst };

// The loop every multi-code decoder shares: codes in the given order, as many samples as both spans allow.
std::size_t decodeNibbles(std::int32_t& predictor, std::int32_t& index, std::span<const std::uint8_t> in,
                          std::span<std::int16_t> out, NibbleOrder order) {
    const std::size_t count = std::min(out.size(), in.size() * 2);
    if (count == 0) return 0;
    index = boundedIndex(index);
    const int firstShift = order == NibbleOrder::highFirst ? 4 : 0;
    const int secondShift = 4 - firstShift;
    // Whole bytes first, two codes each; then the lone first code of an odd count.
    std::size_t j = 0;
    for (; j + 1 < count; j += 2) {
        const std::uint8_t byte = in[j / 2];
        out[j] = static_cast<std::int16_t>(decodeCode((byte >> firstShift) & 0x0f, predictor, index));
        out[j + 1] = static_cast<std::int16_t>(decodeCode((byte >> secondShift) & 0x0f, predictor, index));
    }
    if (j < count)
        out[j] = static_cast<std::int16_t>(decodeCode((in[j / 2] >> firstShift) & 0x0f, predictor, index));
    return count;
}

std::size_t decodeWithState(std::span<std::int16_t> out, std::span<const std::uint8_t> in,
                            ImaDecoderState& state, NibbleOrder order) {
    std::int32_t predictor = state.predictor;
    std::int32_t index = boundedIndex(state.stepIndex);
    const std::size_t count = decodeNibbles(predictor, index, in, out, order);
    state.predictor = static_cast<std::int16_t>(predictor);
    state.stepIndex = static_cast<std::uint16_t>(index);
    return count;
}

} // namespace

void adpcmResetState(AdpcmState& state) {
    state = AdpcmState{};
}

void adpcmEncode(AdpcmState& state, std::span<const std::int16_t> samples, std::span<std::uint8_t> out) {
    const std::size_t count = std::min(samples.size(), out.size() * 2);
    if (count == 0) return;
    state.index = boundedIndex(state.index);
    for (std::size_t j = 0; j < count; ++j) {
        const std::uint8_t code = encodeSample(samples[j], state.valprev, state.index);
        std::uint8_t& byte = out[j / 2];
        byte = j % 2 == 0 ? code : static_cast<std::uint8_t>(byte | code << 4);
    }
}

std::size_t adpcmDecode(AdpcmState& state, std::span<const std::uint8_t> in, std::span<std::int16_t> out) {
    return decodeNibbles(state.valprev, state.index, in, out, NibbleOrder::lowFirst);
}

std::size_t adpcmDecodePacket(std::span<const std::uint8_t> packet, std::span<std::int16_t> out) {
    constexpr std::size_t kHeader = 4;
    if (packet.size() < kHeader) return 0;
    std::int32_t predictor = static_cast<std::int16_t>(packet[0] | packet[1] << 8);
    std::int32_t index = boundedIndex(packet[2]);
    return decodeNibbles(predictor, index, packet.subspan(kHeader), out, NibbleOrder::lowFirst);
}

void imaSetDecoderState(std::int16_t predictor, std::uint16_t stepIndex) {
    gPacketDecoder = {predictor, static_cast<std::uint16_t>(std::min<std::uint16_t>(stepIndex, kMaxIndex))};
}

std::int16_t imaDecoderPredictor() {
    return gPacketDecoder.predictor;
}
std::uint16_t imaDecoderStepIndex() {
    return gPacketDecoder.stepIndex;
}

std::int16_t imaDecodeNibble(std::uint8_t code, std::int16_t& predictor, std::uint16_t& stepIndex) {
    std::int32_t p = predictor;
    std::int32_t i = boundedIndex(stepIndex);
    decodeCode(code & 0x0f, p, i);
    predictor = static_cast<std::int16_t>(p);
    stepIndex = static_cast<std::uint16_t>(i);
    return predictor;
}

std::size_t imaDecodeHighNibbleFirst(std::span<std::int16_t> out, std::span<const std::uint8_t> in) {
    return decodeWithState(out, in, gPacketDecoder, NibbleOrder::highFirst);
}

std::size_t imaDecodeLowNibbleFirst(std::span<std::int16_t> out, std::span<const std::uint8_t> in) {
    return decodeWithState(out, in, gPacketDecoder, NibbleOrder::lowFirst);
}

std::size_t imaDecodeHighNibbleFirstWithState(std::span<std::int16_t> out, std::span<const std::uint8_t> in,
                                              ImaDecoderState& state) {
    return decodeWithState(out, in, state, NibbleOrder::highFirst);
}

std::size_t imaDecodeLowNibbleFirstWithState(std::span<std::int16_t> out, std::span<const std::uint8_t> in,
                                             ImaDecoderState& state) {
    return decodeWithState(out, in, state, NibbleOrder::lowFirst);
}
