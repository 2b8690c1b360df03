// One GATT service of a peripheral: its UUID (upper-case text), the backend's handle and the
// characteristics found by the last discovery of them.
#pragma once

#include "platform/ble/BleCharacteristic.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class BleService {
public:
    BleService(std::string uuid, std::string handle) : uuid_(std::move(uuid)), handle_(std::move(handle)) {}

    const std::string& uuid() const { return uuid_; }
    const std::string& handle() const { return handle_; }
    const std::vector<BleCharacteristicRef>& characteristics() const { return characteristics_; }
    void setCharacteristics(std::vector<BleCharacteristicRef> list) { characteristics_ = std::move(list); }

private:
    std::string uuid_;
    std::string handle_;
    std::vector<BleCharacteristicRef> characteristics_;
};

using BleServiceRef = std::shared_ptr<BleService>;

} // namespace platform
