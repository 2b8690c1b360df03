// One GATT characteristic of a peripheral: its UUID (upper-case text) and the backend's own handle for it.
// Held by shared pointer, so two references to the same characteristic compare equal.
#pragma once

#include <memory>
#include <string>

namespace platform {

class BleCharacteristic {
public:
    BleCharacteristic(std::string uuid, std::string handle)
        : uuid_(std::move(uuid)), handle_(std::move(handle)) {}

    const std::string& uuid() const { return uuid_; }
    // What the backend addresses the characteristic by (an object path on BlueZ).
    const std::string& handle() const { return handle_; }

private:
    std::string uuid_;
    std::string handle_;
};

using BleCharacteristicRef = std::shared_ptr<BleCharacteristic>;

} // namespace platform
