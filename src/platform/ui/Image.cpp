#include "platform/ui/Image.h"

#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/ui/PNGCodec.h"

#include <map>
#include <mutex>
#include <sys/stat.h>

namespace ui {

namespace {

// Decoded pictures by file, so a page that swaps its frames does not decode them again; one per context.
struct DecodedImages {
    std::mutex mutex;
    std::map<std::string, Image> byPath;
};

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
    auto bitmap = PNGCodec::decode({reinterpret_cast<const std::uint8_t*>(data.data()), data.size()}, path);
    if (!bitmap) return {name, {}};
    const Size size{double(bitmap->width()), double(bitmap->height())};
    return {name, size, std::make_shared<const Bitmap>(std::move(*bitmap))};
}

} // namespace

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
    Image image = decodeNamed(name, path);
    // Only pictures are kept: a file that is missing or broken now may be put right later.
    if (!image.bitmap()) return image;
    std::lock_guard lock(cache.mutex);
    return cache.byPath.emplace(path, std::move(image)).first->second;
}

} // namespace ui
