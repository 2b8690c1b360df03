// The key-action runner: performs the action configured for each press of the mouse's keys 3 to 7. For now
// it offers the entry for key presses and, by existing, marks the keys as configurable.
#pragma once

#include <cstdint>

class SVKeyPressManager {
public:
    // Keys are configurable from the moment the runner exists.
    SVKeyPressManager();
    virtual ~SVKeyPressManager() = default;
    static SVKeyPressManager& sharedInstance();

    // `pressEvent`: 1 single, 2 double, 3 long press, 4 release after a long press; `keyType`: key 3 to 7.
    virtual void handlePressKeyEvent(std::int64_t pressEvent, std::int64_t keyType);
    // Starts watching the middle mouse button, whose presses may carry a key action of their own.
    virtual void startCenterMouseMonitor();
};
