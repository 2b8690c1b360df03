/*
 * Fills the context's service slots with the Qt implementations in one call, which must come
 * before code that looks those services up. The context owns them all, and the caller gets back a
 * reference to the window server, valid as long as the context keeps it.
 */
#include "platform/ui/qt/QtBackend.h"

#include "platform/ui/qt/QtDialogServer.h"
#include "platform/ui/qt/QtMenuServer.h"
#include "platform/ui/qt/QtPasteboard.h"
#include "platform/ui/qt/QtStatusBar.h"
#include "platform/ui/qt/QtTextMeasurer.h"
#include "platform/ui/qt/QtWebEngineFactory.h"
#include "platform/ui/qt/QtWindowServer.h"

#include <QGuiApplication>

namespace ui::qt {

QtWindowServer& QtBackend::install(platform::Context& context, const std::string& desktopId) {
    // The desktop matches windows and activation tokens to the launched entry by this name.
    if (!desktopId.empty()) QGuiApplication::setDesktopFileName(QString::fromStdString(desktopId));
    // Made first because the dialog server is constructed with a reference to it.
    auto& windows = context.setService<WindowServer>(std::make_unique<QtWindowServer>());
    context.setService<TextMeasurer>(std::make_unique<QtTextMeasurer>());
    context.setService<MenuServer>(std::make_unique<QtMenuServer>());
    context.setService<StatusBar>(std::make_unique<QtStatusBar>());
    context.setService<DialogServer>(std::make_unique<QtDialogServer>(windows));
    context.setService<platform::Pasteboard>(std::make_unique<QtPasteboard>());
    // The engines' data path lies under this context's config directory.
    context.setService<WebEngineFactory>(std::make_unique<QtWebEngineFactory>(
        QtWebEngineFactory::defaultModulePath(), context.paths().config() + "/WebEngine"));
    return windows;
}

} // namespace ui::qt
