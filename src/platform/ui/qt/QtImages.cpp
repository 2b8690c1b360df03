#include "platform/ui/qt/QtImages.h"

#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"

#include <map>
#include <string>

namespace ui::qt {

QImage QtImages::image(const Image& image) {
    static std::map<std::string, QImage> cache;
    const std::string& name = image.name();
    if (name.empty() || name.find('/') != std::string::npos) return {};
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const std::string path = platform::Context::current().paths().resource("images/" + name + ".png");
    QImage loaded(QString::fromStdString(path));
    if (loaded.isNull()) platform::Log::write("ui: no picture for image \"" + name + "\"; nothing is drawn");
    return cache[name] = loaded;
}

} // namespace ui::qt
