// Makes the engines of web views on Qt WebEngine. The engine lives in a module of its own, loaded the
// first time a view is made, so starting the app costs nothing of it. A module that does not load leaves
// views that show nothing, with a log line. The application is made without Qt's shared GL contexts on
// purpose: asking for them makes Qt load the GL driver at every start (under Mesa some 58 MB and 30
// threads more), and the engine, loaded later, renders without them.
#pragma once

#include "platform/ui/WebEngine.h"
#include "platform/ui/qt/QtWebEngineModule.h"

#include <memory>
#include <string>

namespace ui::qt {

class QtWebEngineFactory : public WebEngineFactory {
public:
    QtWebEngineFactory(std::string modulePath, std::string storagePath);
    ~QtWebEngineFactory() override;

    // The module of the running program: beside it in a build tree, in lib/sorvane once installed.
    static std::string defaultModulePath();

    std::unique_ptr<WebEngine> makeEngine(WebEngineClient& client,
                                          const WebViewConfiguration& configuration) override;
    bool isLoaded() const { return module_ != nullptr; }

private:
    void loadModule();

    std::string modulePath_;
    std::string storagePath_;
    bool tried_ = false;
    QtWebEngineModule* module_ = nullptr;
};

} // namespace ui::qt
