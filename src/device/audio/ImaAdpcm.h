// The IMA ADPCM codec of the mouse's voice: 4-bit codes, two to a byte, as 16-bit mono samples, either on a
// stream state each transport holds (low nibble first) or on one packet decoder state for the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The state of one voice stream: the last sample produced and the step index (0 to 88).
struct AdpcmState {
    std::int32_t valprev = 0;
    std::int32_t index = 0;
};

void adpcmResetState(AdpcmState& state);

// Encodes the samples into ⌈n/2⌉ bytes, the first code of each pair in the low nibble; `out` must hold them.
void adpcmEncode(AdpcmState& state, std::span<const std::int16_t> samples, std::span<std::uint8_t> out);

// Decodes `out.size()` samples from the codes of `in`, low nibble first, continuing the stream state.
// Never reads past `in`: samples beyond its codes are not written, and the count written is returned.
std::size_t adpcmDecode(AdpcmState& state, std::span<const std::uint8_t> in, std::span<std::int16_t> out);

// Decodes a packet that carries its own state: predictor (LE16) and step index in bytes 0 to 2, codes
// from byte 4, low nibble first. Keeps no state; answers the count written (0 for a packet without a header).
std::size_t adpcmDecodePacket(std::span<const std::uint8_t> packet, std::span<std::int16_t> out);

// The packet decoder state shared by the high-nibble-first receivers.
void imaSetDecoderState(std::int16_t predictor, std::uint16_t stepIndex);
std::int16_t imaDecoderPredictor();
std::uint16_t imaDecoderStepIndex();

// One code (low 4 bits used) moves the predictor and step index; answers the new sample.
std::int16_t imaDecodeNibble(std::uint8_t code, std::int16_t& predictor, std::uint16_t& stepIndex);

// Two samples per input byte in the stated nibble order; `out` must hold 2 × in.size() samples, and the
// count written (cut to what `out` holds) is returned. Without a state argument the packet decoder state
// is used; with one, the caller's is read at the start and written back at the end.
struct ImaDecoderState {
    std::int16_t predictor = 0;
    std::uint16_t stepIndex = 0;
};
std::size_t imaDecodeHighNibbleFirst(std::span<std::int16_t> out, std::span<const std::uint8_t> in);
std::size_t imaDecodeLowNibbleFirst(std::span<std::int16_t> out, std::span<const std::uint8_t> in);
std::size_t imaDecodeHighNibbleFirstWithState(std::span<std::int16_t> out, std::span<const std::uint8_t> in,
                                              ImaDecoderState& state);
std::size_t imaDecodeLowNibbleFirstWithState(std::span<std::int16_t> out, std::span<const std::uint8_t> in,
                                             ImaDecoderState& state);
