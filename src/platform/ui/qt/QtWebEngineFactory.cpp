#include "platform/ui/qt/QtWebEngineFactory.h"

#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"

#include <dlfcn.h>
#include <filesystem>

namespace ui::qt {
namespace {

// The view of a program whose engine module is missing: it loads nothing.
class BlankEngine : public WebEngine {
public:
    void load(const std::string&) override {}
    void loadFileURL(const std::string&, const std::string&) override {}
    void evaluateJavaScript(const std::string&, std::function<void(std::string, std::string)> done) override {
        if (done) done({}, "no web engine");
    }
    std::string url() const override { return {}; }
    void acceptDownload(std::uint64_t, const std::string&) override {}
    void cancelDownload(std::uint64_t) override {}
};

} // namespace

QtWebEngineFactory::QtWebEngineFactory(std::string modulePath, std::string storagePath)
    : modulePath_(std::move(modulePath)), storagePath_(std::move(storagePath)) {}

// The module and its object stay: the engine's threads, statics and profiles outlive the factory.
QtWebEngineFactory::~QtWebEngineFactory() = default;

std::string QtWebEngineFactory::defaultModulePath() {
    return platform::Paths::programModule("libsorvane_webengine.so");
}

void QtWebEngineFactory::loadModule() {
    tried_ = true;
    void* handle = dlopen(modulePath_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        platform::Log::write(std::string("web views show nothing: the web engine module does not load: ") +
                             dlerror());
        return;
    }
    auto entry = reinterpret_cast<QtWebEngineModuleEntry>(dlsym(handle, kQtWebEngineModuleEntry));
    if (!entry) {
        platform::Log::write("web views show nothing: the web engine module has no entry");
        return;
    }
    module_ = entry({storagePath_, [](const std::string& line) { platform::Log::write(line); }});
    platform::Log::write("web engine module loaded");
}

std::unique_ptr<WebEngine> QtWebEngineFactory::makeEngine(WebEngineClient& client,
                                                          const WebViewConfiguration& configuration) {
    if (!tried_) loadModule();
    if (!module_) return std::make_unique<BlankEngine>();
    return module_->makeEngine(client, configuration);
}

} // namespace ui::qt
