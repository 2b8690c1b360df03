// The voice streams a simulated mouse sends through its receiver: real PCM encoded with our IMA ADPCM
// encoder and cut into the packets of each chip family, together with the PCM the app must decode from them.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace devicesim {

struct VoiceStream {
    std::vector<std::vector<std::uint8_t>> frames;
    // What decoding the frames gives: the encoder's own predictor after each sample.
    std::vector<std::int16_t> pcm;
    // The bytes the sink's batches carry, in order: the PCM, or the codes on the 4D family.
    std::vector<std::uint8_t> batches;
};

class DeviceVoice {
public:
    // A spoken-like test signal: two sines with a slow swell, `count` samples at 16 kHz.
    static std::vector<std::int16_t> speech(std::size_t count);

    // Plain Bluetooth LE notifications of `valueBytes` codes each, low nibble first, one stream state
    // throughout; the last value holds what is left.
    static VoiceStream bluetooth(std::span<const std::int16_t> samples, std::size_t valueBytes);
    // "0d5a3f02" packets: a sequence number and 50 codes (100 samples) each, one stream state throughout.
    static VoiceStream fourD(std::span<const std::int16_t> samples);
    // "a5" packets of 57 codes, high nibble first; `blockBytes` 57, or 114 for receivers whose blocks
    // span two packets. Each packet carries the state at the start of its block.
    static VoiceStream plan7(std::span<const std::int16_t> samples, std::size_t blockBytes,
                             bool sixteenKilohertz);
    // "1b" reports of 32 bytes carrying packets of `packetBytes` (header and codes, low nibble first),
    // each packet starting a report and padded to whole reports.
    static VoiceStream plan6(std::span<const std::int16_t> samples, std::size_t packetBytes);
    // "1b" reports of the receivers that send PCM itself.
    static VoiceStream plan6Pcm(std::span<const std::int16_t> samples);
    // "1b" packets of chip plan 4, high nibble first: with `headerEveryPacket` a state and 96 codes in each;
    // otherwise a state and 46 codes in the first packet and 50 codes in the ones that carry it on.
    static VoiceStream plan4(std::span<const std::int16_t> samples, bool headerEveryPacket);
};

} // namespace devicesim
