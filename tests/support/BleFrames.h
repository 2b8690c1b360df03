// The frames a simulated Bluetooth LE mouse notifies: the regular family's 4D CMD STATUS payload 4C, the
// "Mouse BT5.2" family's 4D LEN CMD payload 4C, and each family's device-information frame.
#pragma once

#include "support/DeviceFrames.h"

namespace devicesim {

enum class BleFamily { regular, bt52 };

class BleFrames {
public:
    static Bytes frame(BleFamily family, std::uint8_t command, std::uint8_t status = 0,
                       const Bytes& payload = {});
    static Bytes deviceInfo(BleFamily family, const SimulatedMouse& mouse);
};

} // namespace devicesim
