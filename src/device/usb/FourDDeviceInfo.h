// The device-information payload of the 4D protocol, which the receiver forwards and the Bluetooth LE
// mouse sends itself: the mouse layout and the Bluetooth 5.2 layout, read into the device record and the
// store. Callers check the payload's length first and add what their link does after it.
#pragma once

#include "device/usb/HidFrameReader.h"

#include <cstdint>
#include <string>

class FourDDeviceInfo {
public:
    FourDDeviceInfo() = delete;

    static constexpr std::size_t kMousePayload = 40;
    static constexpr std::size_t kBluetoothPayload = 16;

    // Serial text, identity, LED, microphone, sensor, DPI step, model, battery, the firmware text (from
    // 46 bytes on) and the receiver edition from the ids; a presentation pointer's model makes the device
    // kind the pointer's. Answers the model code.
    static std::uint8_t readMouse(const HidFrameReader& payload);
    // Serial bytes, identity, LED and microphone bits, sensor, DPI step, model, battery, firmware byte.
    static void readBluetooth(const HidFrameReader& payload);
    // Models that report their lighting and handedness.
    static bool hasLighting(std::uint64_t model) { return model == 56 || model == 72; }
    // A serial number of nothing but zeros is no serial number.
    static std::string serialOrEmpty(std::string serial);
};
