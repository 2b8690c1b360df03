// A view that shows a web page, shaped like WebKit's web view: its configuration, loading an address or a
// file, running script in the page, a navigation delegate (policies, downloads, finished and failed
// loads), a UI delegate (new-window requests, file inputs) and a handler of the messages page scripts post
// under the configured names. The engine comes from the installed WebEngineFactory when the view is made.
// Delegates are not owned; their owner clears them before it goes.
#pragma once

#include "platform/ui/View.h"
#include "platform/ui/WebDownload.h"
#include "platform/ui/WebEngine.h"

#include <map>
#include <memory>

namespace ui {

class WebView : public View, private WebEngineClient {
public:
    class NavigationDelegate {
    public:
        virtual ~NavigationDelegate() = default;
        virtual void decidePolicyForNavigationAction(WebView& view, const NavigationAction& action,
                                                     std::function<void(NavigationActionPolicy)> decide) {
            decide(NavigationActionPolicy::Allow);
        }
        virtual void decidePolicyForNavigationResponse(WebView& view, const NavigationResponse& response,
                                                       std::function<void(NavigationResponsePolicy)> decide) {
            decide(NavigationResponsePolicy::Allow);
        }
        // Set the download's delegate here, or it is cancelled.
        virtual void navigationActionDidBecomeDownload(WebView& view, const NavigationAction& action,
                                                       WebDownload& download) {}
        virtual void navigationResponseDidBecomeDownload(WebView& view, const NavigationResponse& response,
                                                         WebDownload& download) {}
        virtual void didFinishNavigation(WebView& view, const std::string& url) {}
        virtual void didFailProvisionalNavigation(WebView& view, const std::string& error) {}
    };
    class UIDelegate {
    public:
        virtual ~UIDelegate() = default;
        // A page asked for a new window; none is ever made, whatever the delegate does.
        virtual void createWebView(WebView& view, const NavigationAction& action) {}
        virtual void runOpenPanel(WebView& view, const OpenPanelParameters& parameters,
                                  std::function<void(std::vector<std::string> paths)> completion) {
            completion({});
        }
    };
    class ScriptMessageHandler {
    public:
        virtual ~ScriptMessageHandler() = default;
        virtual void didReceiveScriptMessage(WebView& view, const ScriptMessage& message) = 0;
    };

    explicit WebView(Rect frame, WebViewConfiguration configuration = {});
    ~WebView() override;

    const WebViewConfiguration& configuration() const { return configuration_; }
    void load(const std::string& url);
    // A file: address; the page may read what lies under `readAccessURL`.
    void loadFileURL(const std::string& url, const std::string& readAccessURL);
    using ScriptCompletion = std::function<void(std::optional<nlohmann::json> result, std::string error)>;
    void evaluateJavaScript(const std::string& script, ScriptCompletion completion = {});
    std::string url() const { return engine_->url(); }

    NavigationDelegate* navigationDelegate() const { return navigationDelegate_; }
    void setNavigationDelegate(NavigationDelegate* delegate) { navigationDelegate_ = delegate; }
    UIDelegate* uiDelegate() const { return uiDelegate_; }
    void setUIDelegate(UIDelegate* delegate) { uiDelegate_ = delegate; }
    ScriptMessageHandler* scriptMessageHandler() const { return scriptMessageHandler_; }
    void setScriptMessageHandler(ScriptMessageHandler* handler) { scriptMessageHandler_ = handler; }

    WebEngine& engine() const { return *engine_; }

private:
    void decidePolicyForNavigationAction(const NavigationAction& action,
                                         std::function<void(NavigationActionPolicy)> decide) override;
    void decidePolicyForNavigationResponse(const NavigationResponse& response,
                                           std::function<void(NavigationResponsePolicy)> decide) override;
    void didFinishNavigation(const std::string& url) override;
    void didFailProvisionalNavigation(const std::string& url, const std::string& error) override;
    void didRequestNewWindow(const NavigationAction& action) override;
    void runOpenPanel(const OpenPanelParameters& parameters,
                      std::function<void(std::vector<std::string>)> done) override;
    void didReceiveScriptMessage(const std::string& name, const std::string& body) override;
    void downloadDidBegin(const DownloadRequest& request) override;
    void downloadDidProgress(std::uint64_t id, std::int64_t received, std::int64_t expected) override;
    void downloadDidEnd(std::uint64_t id, const std::string& error) override;

    WebViewConfiguration configuration_;
    std::unique_ptr<WebEngine> engine_;
    NavigationDelegate* navigationDelegate_ = nullptr;
    UIDelegate* uiDelegate_ = nullptr;
    ScriptMessageHandler* scriptMessageHandler_ = nullptr;
    // The navigations last decided as downloads, so the download that follows can be told which it was.
    std::map<std::string, NavigationAction> downloadingActions_;
    std::map<std::uint64_t, std::shared_ptr<WebDownload>> downloads_;
};

} // namespace ui
