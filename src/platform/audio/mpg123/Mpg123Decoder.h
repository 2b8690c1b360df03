// Decodes MP3 files with libmpg123, always to 16-bit signed samples at the file's own rate and channels.
#pragma once

#include "platform/audio/Mp3Decoder.h"

namespace platform {

class Mpg123Decoder : public Mp3Decoder {
public:
    std::optional<DecodedAudio> decode(std::string_view bytes, std::string& error) override;
};

} // namespace platform
