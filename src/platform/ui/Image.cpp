#include "platform/ui/Image.h"

#include "platform/foundation/AtomicFile.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/ui/PNGCodec.h"

#include <sys/stat.h>

namespace ui {

Image Image::named(const std::string& name) {
    if (name.empty()) return {};
    if (name.find('/') != std::string::npos || name.find("..") != std::string::npos) {
        platform::Log::write("ui: image name \"" + name + "\" is not a plain resource name; left empty");
        return {name, {}};
    }
    const std::string path = platform::Context::current().paths().resource("images/" + name + ".png");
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

} // namespace ui
