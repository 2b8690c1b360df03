/*
 * Joins one Qt view and page to a WebEngineClient: loads and scripts go in, and navigation results
 * and download events come out. Downloads share the downloads_ map, keyed by an id that the client
 * passes back to acceptDownload() or cancelDownload(). takeDownload() enters a request, asks the
 * response policy if the page did not ask for the download itself, connects its signals and
 * announces it. An id leaves the map before its end is reported, which keeps that report to one.
 */
#include "platform/ui/qt/webengine/QtWebEngine.h"

#include "platform/ui/qt/webengine/QtScriptBridge.h"
#include "platform/ui/qt/webengine/QtWebEnginePage.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QWebChannel>
#include <QWebEngineProfile>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

namespace ui::qt {
namespace {

std::string text(const QUrl& url) {
    return url.toString(QUrl::FullyEncoded).toStdString();
}

// A script's value as JSON text: wrapped in an array, since a bare value is no JSON document.
std::string json(const QVariant& value) {
    // An invalid variant, such as a script that yields undefined, has no JSON form of its own.
    if (!value.isValid()) return "null";
    // The value 5 becomes [5], three bytes long; mid(1, 1) drops the brackets and leaves 5.
    const QByteArray array =
        QJsonDocument(QJsonArray{QJsonValue::fromVariant(value)}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2).toStdString();
}

} // namespace

QtWebEngine::QtWebEngine(QWebEngineProfile* profile, WebEngineClient& client,
                         const WebViewConfiguration& configuration,
                         std::function<void(const std::string&)> log)
    : client_(client), log_(std::move(log)), view_(new QWebEngineView()) {
    // The page is a child of the view, the channel of the page and the bridge of the channel, so
    // deleting the view in the destructor takes them all down.
    page_ = new QtWebEnginePage(profile, *this, client, log_, view_);
    QWebEngineSettings* settings = page_->settings();
    settings->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls,
                           configuration.allowFileAccessFromFileURLs);
    settings->setAttribute(QWebEngineSettings::JavascriptCanOpenWindows,
                           configuration.javaScriptCanOpenWindowsAutomatically);
    auto* channel = new QWebChannel(page_);
    channel->registerObject(QString::fromUtf8(QtScriptBridge::kChannelName),
                            new QtScriptBridge(client, channel));
    page_->setWebChannel(channel);
    page_->scripts().insert(QtScriptBridge::userScript(configuration.scriptMessageNames));
    QObject::connect(page_, &QWebEnginePage::loadFinished, view_, [this](bool ok) {
        if (ok)
            client_.didFinishNavigation(url());
        else
            client_.didFailProvisionalNavigation(url(), "the page did not load");
    });
    view_->setPage(page_);
}

QtWebEngine::~QtWebEngine() {
    // The map is emptied before anything is cancelled, so a finished signal raised by cancel()
    // finds no id and the client gets no event from an engine being destroyed.
    auto running = std::move(downloads_);
    for (auto& [id, request] : running)
        if (request) request->cancel();
    delete view_.data();
}

void QtWebEngine::load(const std::string& url) {
    page_->load(QUrl(QString::fromStdString(url)));
}

// The engine has no read scope per load: what a file page may read is the profile's file-access setting.
void QtWebEngine::loadFileURL(const std::string& url, const std::string&) {
    page_->load(QUrl(QString::fromStdString(url)));
}

void QtWebEngine::evaluateJavaScript(const std::string& script,
                                     std::function<void(std::string, std::string)> done) {
    page_->runJavaScript(QString::fromStdString(script), [done = std::move(done)](const QVariant& value) {
        // The second argument, the error, is always empty: Qt's callback delivers only a value.
        if (done) done(json(value), {});
    });
}

std::string QtWebEngine::url() const {
    return text(page_->url());
}

// The request is accepted or cancelled before this returns, as the engine wants: a destination chosen
// later comes too late and the download is cancelled.
void QtWebEngine::takeDownload(QWebEngineDownloadRequest* request) {
    const std::uint64_t id = nextDownload_++;
    downloads_[id] = request;
    // The last field, fromResponse, is true when the page has no record of asking for this
    // address. The lookup also removes the record, so it counts for one download only.
    const DownloadRequest download{id, text(request->url()), request->mimeType().toStdString(),
                                   request->suggestedFileName().toStdString(),
                                   !page_->takeRequestedDownload(request->url())};
    if (download.fromResponse) {
        std::optional<NavigationResponsePolicy> policy;
        client_.decidePolicyForNavigationResponse(
            {download.url, download.mimeType, download.suggestedFilename, true},
            [&policy](NavigationResponsePolicy p) {
                // Only the first answer counts. With no answer the policy stays empty, which
                // compares unequal to Download and so refuses.
                if (!policy) policy = p;
            });
        if (policy != NavigationResponsePolicy::Download) {
            if (policy == NavigationResponsePolicy::Allow)
                log_("web view: the engine cannot show a response of type " + download.mimeType);
            // watch() has not run yet and the client was never told of this id, so a refused
            // download ends without any download event.
            downloads_.erase(id);
            request->cancel();
            return;
        }
    }
    // Signals are connected before the client hears of the download, because it may accept or
    // cancel from within downloadDidBegin().
    watch(id, request);
    client_.downloadDidBegin(download);
    // Still in the requested state means that the client neither accepted nor cancelled during the
    // call above.
    if (request->state() == QWebEngineDownloadRequest::DownloadRequested) {
        log_("web view: no destination was chosen at once; the download is cancelled");
        cancelDownload(id);
    }
}

void QtWebEngine::watch(std::uint64_t id, QWebEngineDownloadRequest* request) {
    QObject::connect(request, &QWebEngineDownloadRequest::receivedBytesChanged, view_, [this, id, request] {
        client_.downloadDidProgress(id, request->receivedBytes(), request->totalBytes());
    });
    QObject::connect(request, &QWebEngineDownloadRequest::isFinishedChanged, view_, [this, id, request] {
        // erase() returns 0 when cancelDownload() or the destructor already took the id, and the
        // end is then not reported from here.
        if (!request->isFinished() || !downloads_.erase(id)) return;
        const bool completed = request->state() == QWebEngineDownloadRequest::DownloadCompleted;
        // An empty error text tells the client that the download completed.
        client_.downloadDidEnd(id, completed ? "" : request->interruptReasonString().toStdString());
    });
}

void QtWebEngine::acceptDownload(std::uint64_t id, const std::string& path) {
    auto it = downloads_.find(id);
    if (it == downloads_.end() || !it->second) return;
    // Path /tmp/a/report.pdf splits into directory /tmp/a and file name report.pdf. Both must be
    // set before accept(), as Qt ignores changes after it.
    const QFileInfo target(QString::fromStdString(path));
    it->second->setDownloadDirectory(target.absolutePath());
    it->second->setDownloadFileName(target.fileName());
    it->second->accept();
}

void QtWebEngine::cancelDownload(std::uint64_t id) {
    auto it = downloads_.find(id);
    if (it == downloads_.end()) return;
    QPointer<QWebEngineDownloadRequest> request = it->second;
    // Erased before cancel(), so the finished handler finds nothing and "cancelled" is the one end
    // the client hears. The copied pointer keeps the request reachable after the entry is gone.
    downloads_.erase(it);
    if (request) request->cancel();
    client_.downloadDidEnd(id, "cancelled");
}

} // namespace ui::qt
