// The Bluetooth LE link to the mouse. For now it offers what the USB receiver link calls: dropping the
// Bluetooth LE connection when a receiver takes over and scanning again when the receiver's mouse goes
// away; scanning and connecting themselves arrive with the link.
#pragma once

class SVBLEManager {
public:
    virtual ~SVBLEManager() = default;
    static SVBLEManager& sharedInstance();

    // Drops the connected Bluetooth LE mouse, if any.
    virtual void cancelPeripheralConnection();
    // Looks for a Bluetooth LE mouse while none is connected.
    virtual void startScan();
};
