/*
 * Builds the script that gives a page its message handlers, and passes what they post on to the
 * client. userScript() writes the handler names into the shim and puts Qt's channel library in
 * front of it. In the page, a handler turns its body into JSON text and calls postMessage() here
 * over the channel, or queues the call until the channel is connected. The shim finds the native
 * object by kChannelName, so it has to be registered under that name.
 */
#include "platform/ui/qt/webengine/QtScriptBridge.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

namespace ui::qt {
namespace {

// The shim keeps the interface pages call on WebKit. Bodies travel as JSON text, so any value a page
// posts arrives as it was (undefined as null).
constexpr const char* kShim = R"JS(
(function () {
  var names = %1;
  var queue = [];
  var bridge = null;
  function send(name, body) {
    var text = JSON.stringify(body === undefined ? null : body);
    if (bridge) bridge.postMessage(name, text); else queue.push([name, text]);
  }
  window.webkit = window.webkit || {};
  window.webkit.messageHandlers = {};
  names.forEach(function (name) {
    window.webkit.messageHandlers[name] = { postMessage: function (body) { send(name, body); } };
  });
  function connect() {
    new QWebChannel(qt.webChannelTransport, function (channel) {
      bridge = channel.objects.%2;
      queue.forEach(function (m) { bridge.postMessage(m[0], m[1]); });
      queue = [];
    });
  }
  if (typeof qt !== "undefined" && qt.webChannelTransport) connect();
  else document.addEventListener("DOMContentLoaded", connect);
})();
)JS";

QString channelScript() {
    QFile file(QStringLiteral(":/qtwebchannel/qwebchannel.js"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

QWebEngineScript QtScriptBridge::userScript(const std::vector<std::string>& names) {
    QJsonArray list;
    for (const auto& name : names)
        list.append(QString::fromStdString(name));
    // The compact JSON array doubles as a JavaScript array literal: names a and b become
    // ["a","b"], and no names become [], which defines no handlers.
    const QString shim = QString::fromUtf8(kShim)
                             .arg(QString::fromUtf8(QJsonDocument(list).toJson(QJsonDocument::Compact)))
                             .arg(QString::fromUtf8(kChannelName));
    QWebEngineScript script;
    script.setName(QStringLiteral("sorvane-script-bridge"));
    script.setInjectionPoint(QWebEngineScript::DocumentCreation);
    script.setWorldId(QWebEngineScript::MainWorld);
    script.setRunsOnSubFrames(false);
    // The library goes first because the shim's connect() uses the QWebChannel it defines.
    script.setSourceCode(channelScript() + shim);
    return script;
}

void QtScriptBridge::postMessage(const QString& name, const QString& body) {
    client_.didReceiveScriptMessage(name.toStdString(), body.toStdString());
}

} // namespace ui::qt
