// Wires the real backends, makes the shell's delegate the application's and runs Qt's event loop until the
// app is asked to quit (the tray menu, SIGINT, SIGTERM).
#include "General/QZKit/QZManagerForLog.h"
#include "app/AppContext.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "platform/desktop/x11/X11StartupNotification.h"
#include "platform/foundation/Config.h"
#include "platform/foundation/DesktopIdentity.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/Paths.h"
#include "platform/system/linux/SingleInstance.h"
#include "platform/ui/Application.h"
#include "shell/AppDelegate.h"
#include "shell/SVUncaughtExceptionHandler.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <sys/signalfd.h>
#include <unistd.h>
#include <vector>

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

// Reopens the running app: the desktop's activation token of the second launch lets its window come forward.
// An X11 launch (the entry asks for startup notification) is then ended here, as its own program has quit.
void reopen(platform::Context& context, const std::string& activation) {
    const auto equals = activation.find('=');
    if (equals == std::string::npos) return ui::Application::shared().reopen();
    const std::string name = activation.substr(0, equals), token = activation.substr(equals + 1);
    ::setenv(name.c_str(), token.c_str(), 1);
    ui::Application::shared().reopen();
    if (name == "DESKTOP_STARTUP_ID" && context.hasService<platform::X11Connection>())
        platform::X11StartupNotification::complete(context.service<platform::X11Connection>(), token);
}

// Chromium's sandbox cannot start for root; the web engine, started later with the first web view, then
// runs without it. Every other user keeps it. Set before any thread runs, since other threads read the
// environment.
bool unsandboxWebEngineUnderRoot() {
    if (geteuid() != 0) return false;
    ::setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    return true;
}

// The desktop knows the app by its entry's id, the deployment's bundle identifier once installed (the
// program's name when the deployment lacks it).
platform::DesktopIdentity desktopIdentity() {
    const platform::Paths paths(platform::Paths::desktopRoots(AppContext::kApplication));
    const std::string id =
        platform::Config::load(paths.resource("config/deployment.json")).value("bundleIdentifier");
    return platform::DesktopIdentity::ofRunningProgram(id.empty() ? AppContext::kApplication : id);
}

} // namespace

int main() {
    // A second launch only asks the running app to come forward, before it builds Qt or opens a device.
    // The installed program and a build of the source tree each hand over to an instance of their own.
    const platform::DesktopIdentity desktop = desktopIdentity();
    const std::string socketPath = platform::SingleInstance::socketPath(desktop.id);
    if (platform::SingleInstance::tellRunningInstance(socketPath,
                                                      platform::SingleInstance::activationFromEnvironment()))
        return 0;
    const int quitSignals = blockQuitSignals();
    // What the services report while they come up reaches the terminal at once and the log once it exists.
    std::vector<std::string> early;
    platform::Log::setSink([&early](const std::string& line) {
        std::fprintf(stderr, "%s\n", line.c_str());
        early.push_back(line);
    });
    const bool unsandboxed = unsandboxWebEngineUnderRoot();
    AppContext context(desktop.id);
    // From here on the platform's own reports land in the app log, and a crash leaves a report: the
    // handlers go in before anything of the app runs, not only at their step of start-up.
    platform::Log::setSink([](const std::string& line) { SVToolManager::writeLog(line); });
    for (const auto& line : early)
        SVToolManager::writeLog(line);
    SVUncaughtExceptionHandler::setDefaultHandler();
    const auto instance = platform::SingleInstance::listen(
        socketPath, context.loop, [&context](const std::string& activation) { reopen(context, activation); });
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
    auto& application = ui::Application::shared();
    application.setDelegate(&AppDelegate::sharedInstance());
    application.finishLaunching();
    std::fprintf(stderr, "Sorvane is running in the system tray; its log is in %s\n",
                 SVToolManager::getFilePath("/Log").c_str());
    context.loop.run();
    application.setDelegate(nullptr);
    platform::Log::setSink({});
    context.dropShared();
    close(quitSignals);
    return 0;
}
