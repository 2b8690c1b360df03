// The computer's power state: putting the whole system to sleep at the user's request.
#pragma once

namespace platform {

class PowerManagement {
public:
    virtual ~PowerManagement() = default;

    // Asks the system to suspend now; returns at once. A refusal is logged; nothing else reports it.
    virtual void sleepSystem() = 0;
};

} // namespace platform
