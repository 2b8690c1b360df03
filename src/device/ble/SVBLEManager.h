// The Bluetooth LE link to the mouse. For now it offers what the USB receiver link calls: dropping the
// Bluetooth LE connection when a receiver takes over; scanning and connecting arrive with the link itself.
#pragma once

class SVBLEManager {
public:
    virtual ~SVBLEManager() = default;
    static SVBLEManager& sharedInstance();

    // Drops the connected Bluetooth LE mouse, if any.
    virtual void cancelPeripheralConnection();
};
