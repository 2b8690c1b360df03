// Wires the real backends, puts the app's icon in the tray and runs Qt's event loop until the app is asked
// to quit (the tray menu, SIGINT, SIGTERM).
#include "General/QZKit/QZManagerForLog.h"
#include "app/AppContext.h"
#include "core/HNLLocalizedString.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Application.h"
#include "platform/ui/StatusItem.h"
#include "shell/AppDelegate.h"
#include "shell/SVUncaughtExceptionHandler.h"

#include <csignal>
#include <sys/signalfd.h>
#include <unistd.h>

namespace {

// Signals arrive as readable data on a descriptor the loop watches, so quitting happens on the main
// thread like everything else.
int blockQuitSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    sigprocmask(SIG_BLOCK, &signals, nullptr);
    return signalfd(-1, &signals, SFD_CLOEXEC | SFD_NONBLOCK);
}

// Until the shell builds its own status item, the tray icon offers the one way out, so the app can always be
// ended from the desktop.
std::shared_ptr<ui::StatusItem> trayIcon() {
    auto item = ui::StatusItem::make();
    item->button().setImage(ui::Image::named("Icon_Dis"));
    item->button().setToolTip("Quendrix");
    auto menu = std::make_shared<ui::Menu>();
    menu->addItem(HNLLocalizedString::hnlAppLocalizedString("退出Sorvane"),
                  [](ui::MenuItem&) { ui::Application::shared().terminate(); });
    item->setMenu(menu);
    return item;
}

// Chromium's sandbox cannot start for root; the web engine, started later with the first web view, then
// runs without it. Every other user keeps it. Set before any thread runs, since other threads read the
// environment.
bool unsandboxWebEngineUnderRoot() {
    if (geteuid() != 0) return false;
    ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    return true;
}

} // namespace

int main() {
    const int quitSignals = blockQuitSignals();
    const bool unsandboxed = unsandboxWebEngineUnderRoot();
    AppContext context;
    // From here on the platform's own reports land in the app log, and a crash leaves a report.
    platform::Log::setSink([](const std::string& line) { SVToolManager::writeLog(line); });
    SVUncaughtExceptionHandler::setDefaultHandler();
    if (unsandboxed) platform::Log::write("running as root: web pages run without the engine's sandbox");
    QZManagerForLog::load();
    context.loop.watch(quitSignals, [&] {
        signalfd_siginfo info{};
        while (read(quitSignals, &info, sizeof info) == sizeof info) {
        }
        platform::Log::write("quit requested");
        ui::Application::shared().terminate();
    });
    SVUserInfoData::sharedInstance();
    AppDelegate::sharedInstance().configData();
    auto tray = trayIcon();
    ui::Application::shared().finishLaunching();
    platform::Log::write("started");
    context.loop.run();
    tray.reset();
    platform::Log::setSink({});
    context.dropShared();
    close(quitSignals);
    return 0;
}
