// The module's entry: one module object for the process, with one profile for the views it makes
// (persistent under the first host's storage path, or off the record for a view that asks for no
// persistent store) and the route of the profile's downloads to the engine of the page they belong to.
// The profiles live as long as the application: the engine does not take a profile made again after one
// has gone.
#include "platform/ui/qt/QtWebEngineModule.h"
#include "platform/ui/qt/webengine/QtWebEngine.h"
#include "platform/ui/qt/webengine/QtWebEnginePage.h"

#include <QCoreApplication>
#include <QWebEngineProfile>
#include <set>

namespace ui::qt {
namespace {

class Module : public QtWebEngineModule {
public:
    explicit Module(Host host) : host_(std::move(host)) {}

    std::unique_ptr<WebEngine> makeEngine(WebEngineClient& client,
                                          const WebViewConfiguration& configuration) override {
        QWebEngineProfile* profile =
            configuration.persistentDataStore ? persistentProfile() : offTheRecordProfile();
        // The agent is the profile's; the first view that names one sets it.
        if (!configuration.userAgent.empty() && agentSet_.insert(profile).second) {
            profile->setHttpUserAgent(QString::fromStdString(configuration.userAgent));
        }
        return std::make_unique<QtWebEngine>(profile, client, configuration, host_.log);
    }

private:
    QWebEngineProfile* persistentProfile() {
        if (!persistent_) {
            persistent_ = new QWebEngineProfile(QStringLiteral("sorvane"), QCoreApplication::instance());
            persistent_->setPersistentStoragePath(QString::fromStdString(host_.storagePath));
            persistent_->setCachePath(QString::fromStdString(host_.storagePath + "/Cache"));
            watch(persistent_);
        }
        return persistent_;
    }
    QWebEngineProfile* offTheRecordProfile() {
        if (!offTheRecord_) {
            offTheRecord_ = new QWebEngineProfile(QCoreApplication::instance());
            watch(offTheRecord_);
        }
        return offTheRecord_;
    }
    void watch(QWebEngineProfile* profile) {
        QObject::connect(profile, &QWebEngineProfile::downloadRequested, profile,
                         [](QWebEngineDownloadRequest* request) {
                             if (auto* page = dynamic_cast<QtWebEnginePage*>(request->page()))
                                 page->engine().takeDownload(request);
                             else
                                 request->cancel();
                         });
    }

    Host host_;
    QWebEngineProfile* persistent_ = nullptr;
    QWebEngineProfile* offTheRecord_ = nullptr;
    std::set<QWebEngineProfile*> agentSet_;
};

} // namespace
} // namespace ui::qt

extern "C" __attribute__((visibility("default"))) ui::qt::QtWebEngineModule*
sorvane_qt_web_engine_module(const ui::qt::QtWebEngineModule::Host& host) {
    static auto* module = new ui::qt::Module(host);
    return module;
}
