// The port under a web view: the engine that loads and shows pages (Qt WebEngine in the app, a scripted
// one in tests), what it reports back to its view, and the factory that makes one engine per view. The
// interfaces are inline only, so an engine module loaded at run time needs no symbol of the program.
#pragma once

#include "platform/ui/WebNavigation.h"
#include "platform/ui/WebViewConfiguration.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace ui {

// What an engine found out when it started a download: from a navigation a delegate turned into one, or
// from a response the engine would not show.
struct DownloadRequest {
    std::uint64_t id = 0;
    std::string url;
    std::string mimeType;
    std::string suggestedFilename;
    bool fromResponse = false;
};

class WebEngineClient {
public:
    virtual ~WebEngineClient() = default;
    virtual void decidePolicyForNavigationAction(const NavigationAction& action,
                                                 std::function<void(NavigationActionPolicy)> decide) = 0;
    virtual void decidePolicyForNavigationResponse(const NavigationResponse& response,
                                                   std::function<void(NavigationResponsePolicy)> decide) = 0;
    virtual void didFinishNavigation(const std::string& url) = 0;
    virtual void didFailProvisionalNavigation(const std::string& url, const std::string& error) = 0;
    // A page asked for a new window; the engine opens none.
    virtual void didRequestNewWindow(const NavigationAction& action) = 0;
    virtual void runOpenPanel(const OpenPanelParameters& parameters,
                              std::function<void(std::vector<std::string> paths)> done) = 0;
    // `body` is JSON text.
    virtual void didReceiveScriptMessage(const std::string& name, const std::string& body) = 0;
    virtual void downloadDidBegin(const DownloadRequest& request) = 0;
    // `expected` is negative while the length is unknown.
    virtual void downloadDidProgress(std::uint64_t id, std::int64_t received, std::int64_t expected) = 0;
    // An empty error is success.
    virtual void downloadDidEnd(std::uint64_t id, const std::string& error) = 0;
};

class WebEngine {
public:
    virtual ~WebEngine() = default;
    virtual void load(const std::string& url) = 0;
    virtual void loadFileURL(const std::string& url, const std::string& readAccessURL) = 0;
    // `result` is JSON text ("null" for undefined); an empty `error` is success.
    virtual void evaluateJavaScript(const std::string& script,
                                    std::function<void(std::string result, std::string error)> done) = 0;
    virtual std::string url() const = 0;
    virtual void acceptDownload(std::uint64_t id, const std::string& path) = 0;
    virtual void cancelDownload(std::uint64_t id) = 0;
    // The native widget that shows the page, for a backend that hosts one over the view; none otherwise.
    virtual void* nativeWidget() const { return nullptr; }
};

class WebEngineFactory {
public:
    virtual ~WebEngineFactory() = default;
    virtual std::unique_ptr<WebEngine> makeEngine(WebEngineClient& client,
                                                  const WebViewConfiguration& configuration) = 0;
};

} // namespace ui
