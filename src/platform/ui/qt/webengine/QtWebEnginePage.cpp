#include "platform/ui/qt/webengine/QtWebEnginePage.h"

#include <QEventLoop>
#include <QWebEngineNewWindowRequest>
#include <optional>

namespace ui::qt {
namespace {

NavigationType navigationType(QWebEnginePage::NavigationType type) {
    switch (type) {
    case QWebEnginePage::NavigationTypeLinkClicked:
        return NavigationType::LinkActivated;
    case QWebEnginePage::NavigationTypeFormSubmitted:
        return NavigationType::FormSubmitted;
    case QWebEnginePage::NavigationTypeBackForward:
        return NavigationType::BackForward;
    case QWebEnginePage::NavigationTypeReload:
        return NavigationType::Reload;
    default:
        return NavigationType::Other;
    }
}

} // namespace

QtWebEnginePage::QtWebEnginePage(QWebEngineProfile* profile, QtWebEngine& engine, WebEngineClient& client,
                                 std::function<void(const std::string&)> log, QObject* parent)
    : QWebEnginePage(profile, parent), engine_(engine), client_(client), log_(std::move(log)) {
    // Not opening the request in a page refuses it; the view only hears of the address.
    connect(this, &QWebEnginePage::newWindowRequested, this, [this](QWebEngineNewWindowRequest& request) {
        client_.didRequestNewWindow({request.requestedUrl().toString(QUrl::FullyEncoded).toStdString(),
                                     ui::NavigationType::Other, true});
    });
}

// The engine wants its answer before this returns; a policy that answers later is taken as a refusal.
bool QtWebEnginePage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) {
    std::optional<NavigationActionPolicy> policy;
    client_.decidePolicyForNavigationAction(
        {url.toString(QUrl::FullyEncoded).toStdString(), navigationType(type), isMainFrame},
        [&policy](NavigationActionPolicy p) {
            if (!policy) policy = p;
        });
    if (!policy) {
        log_("web view: a navigation policy did not answer at once; the navigation is cancelled");
        return false;
    }
    if (*policy == NavigationActionPolicy::Download) {
        requestedDownloads_.insert(url.toString());
        download(url);
    }
    return *policy == NavigationActionPolicy::Allow;
}

// The engine asks synchronously while the open panel answers later: a local loop waits for the answer.
QStringList QtWebEnginePage::chooseFiles(FileSelectionMode mode, const QStringList&, const QStringList&) {
    std::optional<QStringList> chosen;
    QEventLoop wait;
    OpenPanelParameters parameters;
    parameters.allowsMultipleSelection = mode == FileSelectOpenMultiple;
    parameters.allowsDirectories = mode == FileSelectUploadFolder;
    client_.runOpenPanel(parameters, [&chosen, &wait](std::vector<std::string> paths) {
        QStringList list;
        for (const auto& path : paths)
            list.append(QString::fromStdString(path));
        chosen = list;
        wait.quit();
    });
    if (!chosen) wait.exec();
    return chosen.value_or(QStringList());
}

} // namespace ui::qt
