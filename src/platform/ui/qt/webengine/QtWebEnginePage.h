// The page of one web view on Qt WebEngine: navigation requests go to the view's action policy (a link
// the policy downloads becomes a download of the page), new-window requests go to the view and are
// refused, and a file input runs the view's open panel, waiting for its answer.
#pragma once

#include "platform/ui/WebEngine.h"

#include <QWebEnginePage>
#include <functional>
#include <set>

namespace ui::qt {

class QtWebEngine;

class QtWebEnginePage : public QWebEnginePage {
public:
    QtWebEnginePage(QWebEngineProfile* profile, QtWebEngine& engine, WebEngineClient& client,
                    std::function<void(const std::string&)> log, QObject* parent);

    // The engine the profile's downloads of this page go to.
    QtWebEngine& engine() const { return engine_; }
    // Takes back an address this page asked to download; false for a download the engine started itself.
    bool takeRequestedDownload(const QUrl& url) { return requestedDownloads_.erase(url.toString()) != 0; }

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QStringList chooseFiles(FileSelectionMode mode, const QStringList& oldFiles,
                            const QStringList& acceptedMimeTypes) override;

private:
    QtWebEngine& engine_;
    WebEngineClient& client_;
    std::function<void(const std::string&)> log_;
    std::set<QString> requestedDownloads_;
};

} // namespace ui::qt
