/*
 * Feeds a whole MP3 held in memory to libmpg123 in one go, then reads decoded samples back in
 * blocks until the library has no more. The output formats are narrowed before the feed is opened,
 * while the rate and channel count are learned inside the read loop that also gathers the samples.
 * A failure gives an empty optional and its reason in `error`.
 */
#include "platform/audio/mpg123/Mpg123Decoder.h"

#include <memory>
#include <mpg123.h>

namespace platform {
namespace {

struct HandleDeleter {
    void operator()(mpg123_handle* handle) const { mpg123_delete(handle); }
};

} // namespace

std::optional<DecodedAudio> Mpg123Decoder::decode(std::string_view bytes, std::string& error) {
    int code = MPG123_OK;
    std::unique_ptr<mpg123_handle, HandleDeleter> handle(mpg123_new(nullptr, &code));
    if (!handle) {
        error = std::string("no MP3 decoder: ") + mpg123_plain_strerror(code);
        return std::nullopt;
    }
    // Whatever the file's rate and channels, the samples come as 16-bit signed integers.
    mpg123_format_none(handle.get());
    const long* rates = nullptr;
    std::size_t count = 0;
    mpg123_rates(&rates, &count);
    // All formats were cleared just above, so only the encoding and channel counts added here can
    // come out.
    for (std::size_t i = 0; i < count; ++i)
        mpg123_format(handle.get(), rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
    if (mpg123_open_feed(handle.get()) != MPG123_OK ||
        mpg123_feed(handle.get(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size()) !=
            MPG123_OK) {
        error = std::string("the MP3 decoder refused the data: ") + mpg123_strerror(handle.get());
        return std::nullopt;
    }
    DecodedAudio audio;
    bool formatKnown = false;
    // 16384 bytes hold 8192 samples, or 4096 stereo frames.
    std::vector<unsigned char> block(16384);
    for (;;) {
        std::size_t done = 0;
        code = mpg123_read(handle.get(), block.data(), block.size(), &done);
        if (code == MPG123_NEW_FORMAT) {
            long rate = 0;
            int channels = 0;
            int encoding = 0;
            mpg123_getformat(handle.get(), &rate, &channels, &encoding);
            audio.format = {static_cast<std::uint32_t>(rate), static_cast<std::uint16_t>(channels)};
            formatKnown = true;
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(block.data());
        // Copying comes before the checks on `code`, so samples delivered together with the final
        // code are kept.
        audio.samples.insert(audio.samples.end(), samples, samples + done / sizeof(std::int16_t));
        // Nothing is fed after the first call, so a request for more input means the data is used
        // up.
        if (code == MPG123_NEED_MORE || code == MPG123_DONE) break;
        if (code != MPG123_OK && code != MPG123_NEW_FORMAT) {
            error = std::string("the MP3 data is broken: ") + mpg123_strerror(handle.get());
            return std::nullopt;
        }
    }
    if (!formatKnown || audio.samples.empty()) {
        error = "the data holds no MP3 audio";
        return std::nullopt;
    }
    return audio;
}

} // namespace platform
