// One web view's engine on Qt WebEngine: a QWebEngineView (which the program hosts over the view's frame)
// with its page on the module's profile, the script bridge on a web channel, loads, scripts and the
// downloads the profile hands to this page. The engine shows a response it can show without asking: only
// what it would download reaches the response policy.
#pragma once

#include "platform/ui/WebEngine.h"

#include <QPointer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineView>
#include <map>

class QWebChannel;
class QWebEngineProfile;

namespace ui::qt {

class QtWebEnginePage;

class QtWebEngine : public WebEngine {
public:
    QtWebEngine(QWebEngineProfile* profile, WebEngineClient& client,
                const WebViewConfiguration& configuration, std::function<void(const std::string&)> log);
    ~QtWebEngine() override;

    void load(const std::string& url) override;
    void loadFileURL(const std::string& url, const std::string& readAccessURL) override;
    void evaluateJavaScript(const std::string& script,
                            std::function<void(std::string, std::string)> done) override;
    std::string url() const override;
    void acceptDownload(std::uint64_t id, const std::string& path) override;
    void cancelDownload(std::uint64_t id) override;
    void* nativeWidget() const override { return view_.data(); }

    // The profile hands over a download of this engine's page.
    void takeDownload(QWebEngineDownloadRequest* request);

private:
    void watch(std::uint64_t id, QWebEngineDownloadRequest* request);

    WebEngineClient& client_;
    std::function<void(const std::string&)> log_;
    QPointer<QWebEngineView> view_;
    QtWebEnginePage* page_ = nullptr;
    std::map<std::uint64_t, QPointer<QWebEngineDownloadRequest>> downloads_;
    std::uint64_t nextDownload_ = 1;
};

} // namespace ui::qt
