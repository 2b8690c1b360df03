// Wires the real backends and runs the application until it is asked to quit (SIGINT, SIGTERM).
#include "General/QZKit/QZManagerForLog.h"
#include "app/AppContext.h"
#include "core/SVToolManager.h"
#include "core/SVUserInfoData.h"
#include "device/usb/HIDDevice.h"
#include "platform/foundation/Log.h"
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

} // namespace

int main() {
    const int quitSignals = blockQuitSignals();
    AppContext context;
    // From here on the platform's own reports land in the app log, and a crash leaves a report.
    platform::Log::setSink([](const std::string& line) { SVToolManager::writeLog(line); });
    SVUncaughtExceptionHandler::setDefaultHandler();
    QZManagerForLog::load();
    context.loop.watch(quitSignals, [&] {
        signalfd_siginfo info{};
        while (read(quitSignals, &info, sizeof info) == sizeof info) {
        }
        platform::Log::write("quit requested");
        context.loop.quit();
    });
    SVUserInfoData::sharedInstance();
    HIDDevice::sharedManager().startMonitor();
    platform::Log::write("started");
    context.loop.run();
    platform::Log::setSink({});
    context.dropShared();
    close(quitSignals);
    return 0;
}
