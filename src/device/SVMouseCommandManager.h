// The one entry through which the rest of the app sends commands to the mouse, over whichever link it is
// attached by. For now it offers only the keyboard-report command that compatible mode types with.
#pragma once

#include <cstdint>

class SVMouseCommandManager {
public:
    virtual ~SVMouseCommandManager() = default;
    static SVMouseCommandManager& sharedInstance();

    // Asks the receiver to type one chord as a keyboard report: a HID modifier byte (8 = left GUI, the
    // Command key) and a HID key usage (25 = V).
    virtual void sendKeyCommandDataKeyCode1(std::uint8_t keyCode1, std::uint8_t keyCode2);
};
