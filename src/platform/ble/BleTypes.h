// The vocabulary of the Bluetooth LE port: adapter states, peripheral connection states, write kinds, what
// an advertisement tells and the error a callback may carry.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace platform {

enum class BleState { unknown, resetting, unsupported, unauthorized, poweredOff, poweredOn };

enum class BlePeripheralState { disconnected, connecting, connected, disconnecting };

enum class BleWriteType { withResponse, withoutResponse };

struct BleAdvertisement {
    // The advertised service UUIDs as upper-case UUID texts; absent when the advertisement carries no list.
    std::optional<std::vector<std::string>> serviceUUIDs;
};

struct BleError {
    std::string message;
};

} // namespace platform
