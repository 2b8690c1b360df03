// Port to an MP3 decoder: a whole MP3 file in, its samples as 16-bit PCM out.
#pragma once

#include "platform/audio/PcmOutput.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct DecodedAudio {
    PcmFormat format;
    // Interleaved by channel.
    std::vector<std::int16_t> samples;
};

class Mp3Decoder {
public:
    virtual ~Mp3Decoder() = default;
    // None, with `error` saying why, for bytes that hold no MP3 audio. Any thread.
    virtual std::optional<DecodedAudio> decode(std::string_view bytes, std::string& error) = 0;
};

} // namespace platform
