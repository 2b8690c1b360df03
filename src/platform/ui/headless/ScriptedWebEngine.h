// The web engine of tests: it loads nothing, records what its view asks of it (addresses, file loads,
// scripts, download answers), and lets the test play the page: a link click, a response of some type,
// a finished or failed load, a script message, window.open, a file input, download progress and end.
#pragma once

#include "platform/ui/WebEngine.h"

#include <map>
#include <optional>

namespace ui::headless {

class ScriptedWebEngine : public WebEngine {
public:
    struct Load {
        std::string url;
        // Set for a file load: what the page may read.
        std::string readAccessURL;
        bool isFile = false;
    };
    struct Download {
        DownloadRequest request;
        std::string destination;
        bool cancelled = false;
    };
    // Answers a script with JSON text, or an error.
    using ScriptResponder = std::function<std::pair<std::string, std::string>(const std::string& script)>;

    ScriptedWebEngine(WebEngineClient& client, WebViewConfiguration configuration)
        : client_(client), configuration_(std::move(configuration)) {}

    void load(const std::string& url) override;
    void loadFileURL(const std::string& url, const std::string& readAccessURL) override;
    void evaluateJavaScript(const std::string& script,
                            std::function<void(std::string, std::string)> done) override;
    std::string url() const override { return url_; }
    void acceptDownload(std::uint64_t id, const std::string& path) override;
    void cancelDownload(std::uint64_t id) override;

    const WebViewConfiguration& configuration() const { return configuration_; }
    const std::vector<Load>& loads() const { return loads_; }
    const std::vector<std::string>& scripts() const { return scripts_; }
    void setScriptResponder(ScriptResponder responder) { responder_ = std::move(responder); }
    const std::map<std::uint64_t, Download>& downloads() const { return downloads_; }

    // Playing the page. A navigation asks the action policy; allowed, the response policy follows with
    // `mimeType`, and an allowed response is shown and finishes. Returns the action's policy.
    NavigationActionPolicy navigate(const std::string& url, NavigationType type,
                                    const std::string& mimeType = "text/html",
                                    const std::string& suggestedFilename = "");
    NavigationActionPolicy clickLink(const std::string& url, const std::string& mimeType = "text/html") {
        return navigate(url, NavigationType::LinkActivated, mimeType);
    }
    void finishLoad();
    void failLoad(const std::string& error);
    void postMessage(const std::string& name, const std::string& bodyJson) {
        client_.didReceiveScriptMessage(name, bodyJson);
    }
    void openWindow(const std::string& url) {
        client_.didRequestNewWindow({url, NavigationType::Other, true});
    }
    // A file input asks for files; what the page got back, once answered.
    void chooseFiles(bool multiple);
    const std::optional<std::vector<std::string>>& chosenFiles() const { return chosenFiles_; }
    void progressDownload(std::uint64_t id, std::int64_t received, std::int64_t expected) {
        client_.downloadDidProgress(id, received, expected);
    }
    void endDownload(std::uint64_t id, const std::string& error = "") { client_.downloadDidEnd(id, error); }

private:
    void beginDownload(const std::string& url, const std::string& mimeType, const std::string& name,
                       bool fromResponse);

    WebEngineClient& client_;
    WebViewConfiguration configuration_;
    std::string url_;
    std::vector<Load> loads_;
    std::vector<std::string> scripts_;
    ScriptResponder responder_;
    std::map<std::uint64_t, Download> downloads_;
    std::uint64_t nextDownload_ = 1;
    std::optional<std::vector<std::string>> chosenFiles_;
};

class ScriptedWebEngineFactory : public WebEngineFactory {
public:
    std::unique_ptr<WebEngine> makeEngine(WebEngineClient& client,
                                          const WebViewConfiguration& configuration) override {
        return std::make_unique<ScriptedWebEngine>(client, configuration);
    }
};

} // namespace ui::headless
