// The seam between the program and its Qt WebEngine module, which the program loads (dlopen) the first
// time it makes a web view, so a run that shows no page never starts the engine. The module exports one C
// entry that gives the module object, one for the process and never deleted; the object makes one engine
// per view. Inline only on both sides.
#pragma once

#include "platform/ui/WebEngine.h"

#include <functional>
#include <memory>
#include <string>

namespace ui::qt {

class QtWebEngineModule {
public:
    struct Host {
        // Where the one persistent profile keeps cookies, storage and cache.
        std::string storagePath;
        std::function<void(const std::string& line)> log;
    };
    virtual ~QtWebEngineModule() = default;

    virtual std::unique_ptr<WebEngine> makeEngine(WebEngineClient& client,
                                                  const WebViewConfiguration& configuration) = 0;
};

using QtWebEngineModuleEntry = QtWebEngineModule* (*)(const QtWebEngineModule::Host& host);
inline constexpr const char* kQtWebEngineModuleEntry = "sorvane_qt_web_engine_module";

} // namespace ui::qt
