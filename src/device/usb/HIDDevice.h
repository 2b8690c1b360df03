// The USB receiver link: finds the supported receivers, holds the one in use and registers the hot keys
// of the keyboard-style receivers. For now it offers only the hot-key registration the settings need.
#pragma once

#include <cstdint>

class HIDDevice {
public:
    virtual ~HIDDevice() = default;
    static HIDDevice& sharedManager();

    // Registers the F1, F2 and F3 hot keys of a keyboard-style receiver again; nothing while none is held.
    virtual void registerHotKey();
    // The held receiver's vendor and product id; 0 while none is held.
    virtual std::uint16_t currentVid() const { return 0; }
    virtual std::uint16_t currentPid() const { return 0; }
};
