#include "platform/ui/JPEGCodec.h"

#include "platform/foundation/Log.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <memory>
#include <string>

namespace ui {
namespace {

// libjpeg reports a fatal error by calling error_exit, which must not return: it jumps back to the setjmp
// in the function that started the work. All that changes while libjpeg runs lives in a work record on the
// heap, made before the setjmp, so the jump skips no destructor and leaves no local half-updated.
struct ErrorManager {
    jpeg_error_mgr base;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

void jumpOut(j_common_ptr info) {
    auto* errors = reinterpret_cast<ErrorManager*>(info->err);
    errors->base.format_message(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// A warning means damaged data that libjpeg would patch over with grey; we drop such a picture instead.
// Trace messages (level 0 and up) are ignored.
void failOnWarning(j_common_ptr info, int level) {
    if (level < 0) jumpOut(info);
}

template <class Info> struct Work {
    Info info{};
    ErrorManager errors{};
    Work() {
        info.err = jpeg_std_error(&errors.base);
        errors.base.error_exit = jumpOut;
        errors.base.emit_message = failOnWarning;
    }
};

struct Compression : Work<jpeg_compress_struct> {
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    ~Compression() {
        jpeg_destroy_compress(&info);
        std::free(buffer);
    }
};

struct Decompression : Work<jpeg_decompress_struct> {
    std::optional<Bitmap> bitmap;
    ~Decompression() { jpeg_destroy_decompress(&info); }
};

// The rows libjpeg reads: RGB, or grey for a grey bitmap.
std::vector<std::uint8_t> jpegSamples(const Bitmap& bitmap) {
    if (bitmap.format() == Bitmap::Format::Gray8) return {bitmap.bytes().begin(), bitmap.bytes().end()};
    std::vector<std::uint8_t> out;
    out.reserve(std::size_t(bitmap.width()) * bitmap.height() * 3);
    for (int y = 0; y < bitmap.height(); ++y)
        for (int x = 0; x < bitmap.width(); ++x) {
            const Bitmap::Pixel p = bitmap.pixel(x, y);
            out.insert(out.end(), {p.red, p.green, p.blue});
        }
    return out;
}

} // namespace

std::vector<std::uint8_t> JPEGCodec::encode(const Bitmap& bitmap, int quality) {
    const bool grey = bitmap.format() == Bitmap::Format::Gray8;
    const std::vector<std::uint8_t> samples = jpegSamples(bitmap);
    const std::size_t stride = std::size_t(bitmap.width()) * (grey ? 1 : 3);
    const auto work = std::make_unique<Compression>();
    jpeg_compress_struct& info = work->info;
    if (setjmp(work->errors.jump)) {
        platform::Log::write(std::string("ui: cannot encode JPEG: ") + work->errors.message);
        return {};
    }
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &work->buffer, &work->size);
    info.image_width = JDIMENSION(bitmap.width());
    info.image_height = JDIMENSION(bitmap.height());
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, quality, TRUE);
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(samples.data() + info.next_scanline * stride);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return {work->buffer, work->buffer + work->size};
}

std::optional<Bitmap> JPEGCodec::decode(std::span<const std::uint8_t> data, std::string_view source) {
    const auto work = std::make_unique<Decompression>();
    jpeg_decompress_struct& info = work->info;
    if (setjmp(work->errors.jump)) {
        platform::Log::write("ui: JPEG " + std::string(source) + " is dropped: " + work->errors.message);
        return std::nullopt;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data.data(), static_cast<unsigned long>(data.size()));
    jpeg_read_header(&info, TRUE);
    if (!Bitmap::fits(info.image_width, info.image_height)) {
        platform::Log::write("ui: JPEG " + std::string(source) +
                             " is dropped: " + std::to_string(info.image_width) + " x " +
                             std::to_string(info.image_height) + " pixels is too large");
        return std::nullopt;
    }
    info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&info);
    work->bitmap.emplace(int(info.output_width), int(info.output_height), Bitmap::Format::RGBA8);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = work->bitmap->row(int(info.output_scanline)).data();
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    return std::move(work->bitmap);
}

} // namespace ui
