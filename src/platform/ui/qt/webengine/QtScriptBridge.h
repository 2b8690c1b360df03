// The native end of the page's script bridge: one object on the page's web channel that takes each
// message the page's window.webkit.messageHandlers.<name>.postMessage(body) sends, and the user script
// (qwebchannel.js and a shim) that defines those handlers for the configured names only and queues
// messages until the channel is ready.
#pragma once

#include "platform/ui/WebEngine.h"

#include <QObject>
#include <QWebEngineScript>

namespace ui::qt {

class QtScriptBridge : public QObject {
    Q_OBJECT
public:
    QtScriptBridge(WebEngineClient& client, QObject* parent) : QObject(parent), client_(client) {}

    // The name under which the object stands on the channel.
    static constexpr const char* kChannelName = "sorvaneBridge";
    // Injected at document creation into the main world of every page.
    static QWebEngineScript userScript(const std::vector<std::string>& names);

    // `body` is the JSON text of the page's value.
    Q_INVOKABLE void postMessage(const QString& name, const QString& body);

private:
    WebEngineClient& client_;
};

} // namespace ui::qt
