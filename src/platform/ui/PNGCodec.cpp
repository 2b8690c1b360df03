/*
 * Converts between bitmaps, whose colour is premultiplied, and PNG data, whose colour is straight.
 * encode unpremultiplies into a packed buffer that libpng then compresses. decode checks the size
 * from the header, lets libpng expand the picture to RGBA and premultiplies it in place. Failures
 * are logged and give an empty result.
 */
#include "platform/ui/PNGCodec.h"

#include "platform/foundation/Log.h"

#include <algorithm>
#include <png.h>
#include <string>

namespace ui {
namespace {

// The bitmap's samples as PNG wants them: grey as it is, colour as straight RGBA.
std::vector<std::uint8_t> straightSamples(const Bitmap& bitmap) {
    if (bitmap.format() == Bitmap::Format::Gray8) return {bitmap.bytes().begin(), bitmap.bytes().end()};
    std::vector<std::uint8_t> out;
    out.reserve(std::size_t(bitmap.width()) * bitmap.height() * 4);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            // Red 128 at alpha 128 becomes 255 at alpha 128.
            const Bitmap::Pixel p = Bitmap::straight(bitmap.pixel(x, y));
            out.insert(out.end(), {p.red, p.green, p.blue, p.alpha});
        }
    return out;
}

} // namespace

std::vector<std::uint8_t> PNGCodec::encode(const Bitmap& bitmap) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(bitmap.width());
    image.height = png_uint_32(bitmap.height());
    // Must pick the same case as straightSamples, or libpng would read four bytes a pixel from a
    // buffer holding one.
    image.format = bitmap.format() == Bitmap::Format::Gray8 ? PNG_FORMAT_GRAY : PNG_FORMAT_RGBA;
    const std::vector<std::uint8_t> samples = straightSamples(bitmap);
    png_alloc_size_t size = 0;
    // With a null buffer libpng only works out the size; the second call writes. Row stride 0
    // means packed rows.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, samples.data(), 0, nullptr)) {
        platform::Log::write(std::string("ui: cannot encode PNG: ") + image.message);
        return {};
    }
    std::vector<std::uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, samples.data(), 0, nullptr)) {
        platform::Log::write(std::string("ui: cannot encode PNG: ") + image.message);
        return {};
    }
    out.resize(size);
    return out;
}

std::optional<Bitmap> PNGCodec::decode(std::span<const std::uint8_t> data, std::string_view source) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    auto refuse = [&](const std::string& why) {
        platform::Log::write("ui: PNG " + std::string(source) + " is dropped: " + why);
        // Releases what the header read holds, which matters when the size check stops before
        // png_image_finish_read.
        png_image_free(&image);
        return std::nullopt;
    };
    if (!png_image_begin_read_from_memory(&image, data.data(), data.size())) return refuse(image.message);
    // Checked before the bitmap is allocated and the unsigned sizes are cast to int.
    if (!Bitmap::fits(image.width, image.height))
        return refuse(std::to_string(image.width) + " x " + std::to_string(image.height) +
                      " pixels is too large");
    // Set after the header read, which fills in the file's own format; this asks libpng to convert
    // grey, palette and 16-bit pictures.
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(int(image.width), int(image.height), Bitmap::Format::RGBA8);
    if (!png_image_finish_read(&image, nullptr, bitmap.bytes().data(), 0, nullptr))
        return refuse(image.message);
    // Straight red 200 at alpha 128 becomes about 100.
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x)
            bitmap.setPixel(x, y, Bitmap::premultiplied(bitmap.pixel(x, y)));
    return bitmap;
}

} // namespace ui
