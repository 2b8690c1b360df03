// The mouse behind a simulated receiver: what its device-information replies and status frames say.
#pragma once

#include <cstdint>
#include <string>

namespace devicesim {

struct SimulatedMouse {
    // Chip plans 6 and 7 send two characters and 16 hexadecimal digits; the others send text.
    std::string serial = "SV0123456789ABCDEF";
    std::uint16_t model = 56;
    std::uint8_t battery = 80;
    // One byte, which the app shows as two hexadecimal digits (0x21 reads "21").
    std::uint8_t firmware = 0x21;
    // The firmware version of the replies that carry it as text.
    std::string firmwareText = "V1.0.3";
    std::uint8_t sensor = 2;
    std::uint8_t dpiStep = 3;
    bool mic = false;
    bool led = true;
    bool sixteenKilohertz = true;
    std::uint16_t vendorId = 0x3151;
    std::uint16_t productId = 0x31AB;
    bool connected = true;
};

// The frame layout a receiver speaks: the chip plans, and the three device kinds of the 4D family.
enum class FrameFamily { plan4, plan6, plan6Short, plan7, fourD, fourDKeyboard, fourDBluetooth };

} // namespace devicesim
