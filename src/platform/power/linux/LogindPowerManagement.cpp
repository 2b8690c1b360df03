#include "platform/power/linux/LogindPowerManagement.h"

#include "platform/foundation/Log.h"

#include <chrono>

namespace platform {

namespace {

constexpr const char* kService = "org.freedesktop.login1";
constexpr const char* kPath = "/org/freedesktop/login1";
constexpr const char* kManager = "org.freedesktop.login1.Manager";
// logind answers at once; one that has not by then is not going to.
constexpr double kCallTimeout = 25.0;

} // namespace

LogindPowerManagement::~LogindPowerManagement() {
    alive_.reset();
    if (watch_) loop_.unwatch(watch_);
    manager_.reset();
    connection_.reset();
}

bool LogindPowerManagement::openBus() {
    if (connection_) return true;
    try {
        connection_ = sdbus::createSystemBusConnection();
        manager_ = sdbus::createProxy(*connection_, kService, kPath);
        watch_ = loop_.watch(connection_->getEventLoopPollData().fd, [this] { drain(); });
        return true;
    } catch (const sdbus::Error& error) {
        Log::write("system sleep unavailable: no system bus (" + error.getMessage() + ")");
        manager_.reset();
        connection_.reset();
        return false;
    }
}

void LogindPowerManagement::drain() {
    if (!connection_) return;
    try {
        while (connection_->processPendingRequest()) {
        }
    } catch (const sdbus::Error& error) {
        Log::write("system sleep: the system bus went away (" + error.getMessage() + ")");
    }
}

void LogindPowerManagement::sleepSystem() {
    if (!openBus()) return;
    try {
        auto call = manager_->createMethodCall(kManager, "Suspend");
        // No interaction: the request never waits for an authentication dialogue.
        call << false;
        manager_->callMethod(
            call,
            [](sdbus::MethodReply&, const sdbus::Error* error) {
                if (error)
                    Log::write("system sleep refused: " + error->getName() + ": " + error->getMessage());
            },
            std::chrono::microseconds(static_cast<std::int64_t>(kCallTimeout * 1e6)));
        // The request goes out now; sd-bus notices its time-out only when asked to process.
        drain();
        loop_.after(kCallTimeout + 1, [this, alive = std::weak_ptr<bool>(alive_)] {
            if (alive.lock()) drain();
        });
    } catch (const sdbus::Error& error) {
        Log::write("system sleep refused: " + error.getName() + ": " + error.getMessage());
    }
}

} // namespace platform
