// The frames a receiver sends, built from what they say: status and connection frames, the
// device-information replies of every frame family, and the status reports of receivers without key
// setting. Each frame has the length of its receiver's full input report.
#pragma once

#include "support/SimulatedMouse.h"

#include <cstdint>
#include <vector>

namespace devicesim {

using Bytes = std::vector<std::uint8_t>;

// The bytes of a status report of a receiver without key setting, by index; 0 for the bytes not given.
struct StatusReport {
    std::uint8_t bytes[9] = {0x0D};
};

class DeviceFrames {
public:
    // "0c4d" frames of chip plan 6 and "a6" frames of chip plan 7: command at byte 3, parameters after.
    static Bytes telink(int plan, std::uint8_t command, const Bytes& parameters = {});
    // The 0x69 status frame: connection, battery, report interval, RGB light, function switch.
    static Bytes telinkStatus(int plan, bool connected, std::uint8_t battery = 80, std::uint8_t interval = 1,
                              std::uint8_t rgb = 1, std::uint8_t function = 0);
    // 4D-family frames as the receiver sends them: 0D 5A 4D command status payload 4C.
    static Bytes fourD(std::uint8_t command, std::uint8_t status, const Bytes& payload = {});

    static Bytes deviceInfo(FrameFamily family, const SimulatedMouse& mouse);
    static Bytes plan4Serial(const SimulatedMouse& mouse);
    static Bytes plan4Firmware(const SimulatedMouse& mouse);

    static Bytes statusReport(const StatusReport& report) { return Bytes(report.bytes, report.bytes + 9); }

    // The report length of each family's input reports.
    static std::size_t reportLength(FrameFamily family);
};

} // namespace devicesim
