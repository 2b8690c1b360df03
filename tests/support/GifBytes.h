// GIF files made by the tests with giflib's encoder: a canvas, a palette and frames, each with its place,
// palette indices, delay, disposal and transparent colour.
#pragma once

#include <cstdint>
#include <gif_lib.h>
#include <string>
#include <vector>

namespace test {

struct GifColour {
    std::uint8_t red, green, blue;
};

struct GifFrameSpec {
    int left = 0, top = 0, width = 0, height = 0;
    // One palette index a pixel, rows from the top.
    std::vector<std::uint8_t> pixels;
    int delayCentiseconds = 0;
    int disposal = DISPOSAL_UNSPECIFIED;
    int transparent = NO_TRANSPARENT_COLOR;
};

// The palette needs a power of two colours (2, 4, ... 256). Empty when giflib refuses the input.
inline std::string gifBytes(int width, int height, const std::vector<GifColour>& palette,
                            const std::vector<GifFrameSpec>& frames) {
    std::string out;
    int error = 0;
    GifFileType* gif = EGifOpen(
        &out,
        [](GifFileType* file, const GifByteType* data, int length) {
            static_cast<std::string*>(file->UserData)->append(reinterpret_cast<const char*>(data), length);
            return length;
        },
        &error);
    if (!gif) return {};
    ColorMapObject* map = GifMakeMapObject(static_cast<int>(palette.size()), nullptr);
    for (std::size_t i = 0; map && i < palette.size(); ++i)
        map->Colors[i] = {palette[i].red, palette[i].green, palette[i].blue};
    EGifSetGifVersion(gif, true);
    bool ok = map && EGifPutScreenDesc(gif, width, height, 8, 0, map) == GIF_OK;
    for (const auto& frame : frames) {
        if (!ok) break;
        GraphicsControlBlock control{frame.disposal, false, frame.delayCentiseconds, frame.transparent};
        GifByteType extension[4];
        const auto length = EGifGCBToExtension(&control, extension);
        ok =
            EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, static_cast<int>(length), extension) == GIF_OK &&
            EGifPutImageDesc(gif, frame.left, frame.top, frame.width, frame.height, false, nullptr) == GIF_OK;
        std::vector<GifPixelType> row(frame.width);
        for (int y = 0; ok && y < frame.height; ++y) {
            for (int x = 0; x < frame.width; ++x)
                row[x] = frame.pixels[std::size_t(y) * frame.width + x];
            ok = EGifPutLine(gif, row.data(), frame.width) == GIF_OK;
        }
    }
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) != GIF_OK || !ok) return {};
    return out;
}

} // namespace test
