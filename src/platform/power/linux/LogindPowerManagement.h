// System sleep through systemd-logind on the system D-Bus (sdbus-c++): Manager.Suspend without
// interaction, so a session that may not suspend is refused at once instead of asking for a password.
// The bus is opened at the first request and read by the run loop, so the answer arrives on the main thread.
#pragma once

#include "platform/power/PowerManagement.h"
#include "platform/runloop/RunLoop.h"

#include <memory>
#include <sdbus-c++/sdbus-c++.h>

namespace platform {

class LogindPowerManagement : public PowerManagement {
public:
    explicit LogindPowerManagement(RunLoop& loop) : loop_(loop) {}
    ~LogindPowerManagement() override;

    void sleepSystem() override;

private:
    bool openBus();
    // Handles every message the bus holds: the answer and sd-bus's own time-out end here.
    void drain();

    RunLoop& loop_;
    std::unique_ptr<sdbus::IConnection> connection_;
    std::unique_ptr<sdbus::IProxy> manager_;
    WatchId watch_ = 0;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace platform
