/*
 * Makes Image values from resource names or raw bytes. named checks the name, looks in the current
 * context's cache, and on a miss decodes a PNG and stores it; withData picks a decoder by the
 * leading bytes and does not use that cache. Bitmaps are held by shared pointer, so copies of an
 * image share their pixels.
 */
#include "platform/ui/Image.h"

#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/ui/GIFCodec.h"
#include "platform/ui/JPEGCodec.h"
#include "platform/ui/PNGCodec.h"

#include <algorithm>
#include <map>
#include <mutex>
#include <optional>
#include <sys/stat.h>

namespace ui {

namespace {

// Decoded pictures by file, so a page that swaps its frames does not decode them again; one per context.
struct DecodedImages {
    std::mutex mutex;
    std::map<std::string, Image> byPath;
};

// A failed decoding becomes an image without size or bitmap; named tells failure by the null
// bitmap.
Image still(std::string name, std::optional<Bitmap> bitmap) {
    if (!bitmap) return {std::move(name), {}};
    const Size size{double(bitmap->width()), double(bitmap->height())};
    return {std::move(name), size, std::make_shared<const Bitmap>(std::move(*bitmap))};
}

// The signature's chars are cast because char may be signed: 0xFF would then be -1 and never equal
// the byte 255.
bool startsWith(std::span<const std::uint8_t> data, std::string_view signature) {
    return data.size() >= signature.size() &&
           std::equal(signature.begin(), signature.end(), data.begin(),
                      [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

Image decodeNamed(const std::string& name, const std::string& path) {
    // Pages ask for names the resources may not hold; only a file that is there and unreadable is news.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return {name, {}};
    bool ok = false;
    const std::string data = platform::readWholeFile(path, ok);
    if (!ok) {
        platform::Log::write("ui: cannot read image " + path);
        return {name, {}};
    }
    return still(name,
                 PNGCodec::decode({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()}, path));
}

// frames() returns a reference, so still pictures need an empty list that outlives the call.
const std::vector<ImageFrame> kNoFrames;

} // namespace

const std::vector<ImageFrame>& Image::frames() const {
    return frames_ ? *frames_ : kNoFrames;
}

Image Image::animated(Size size, std::vector<ImageFrame> frames) {
    // The first bitmap is shared before the list is moved away; front() on an empty list would be
    // undefined.
    Image image({}, size, frames.front().bitmap);
    image.frames_ = std::make_shared<const std::vector<ImageFrame>>(std::move(frames));
    return image;
}

Image Image::withData(std::span<const std::uint8_t> data, std::string_view source) {
    if (startsWith(data, "GIF87a") || startsWith(data, "GIF89a")) {
        auto frames = GIFCodec::decode(data, source);
        if (!frames) return {};
        return animated(frames->size, std::move(frames->frames));
    }
    if (startsWith(data, "\x89PNG")) return still({}, PNGCodec::decode(data, source));
    if (startsWith(data, "\xFF\xD8")) return still({}, JPEGCodec::decode(data, source));
    platform::Log::write("ui: " + std::string(source) + " is no GIF, PNG or JPEG picture");
    return {};
}

Image Image::named(const std::string& name) {
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        platform::Log::write("ui: image name \"" + name + "\" is not a plain resource name; left empty");
        return {name, {}};
    }
    platform::Context& context = platform::Context::current();
    const std::string path = context.paths().resource("images/" + name + ".png");
    DecodedImages& cache = context.shared<DecodedImages>();
    {
        std::lock_guard lock(cache.mutex);
        if (auto it = cache.byPath.find(path); it != cache.byPath.end()) return it->second;
    }
    // Decoding runs without the lock, so a slow file does not hold up other lookups, though two
    // threads may decode the same picture.
    Image image = decodeNamed(name, path);
    // Only pictures are kept: a file that is missing or broken now may be put right later.
    if (!image.bitmap()) return image;
    std::lock_guard lock(cache.mutex);
    // emplace leaves an existing entry alone, so a thread that comes second gets the first one's
    // image and shares its bitmap.
    return cache.byPath.emplace(path, std::move(image)).first->second;
}

} // namespace ui
