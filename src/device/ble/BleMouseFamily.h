// The two families of the Bluetooth LE mouse, told apart by the advertised name: the UUIDs of their
// command characteristics, the device type they set and how many matched characteristics make the link
// ready; and the names a discovered peripheral must be part of.
#pragma once

#include <cstdint>
#include <string>

struct BleMouseFamily {
    const char* read;
    const char* notify;
    const char* write;
    std::uint64_t deviceType;
    int readyAt;

    // The family of a peripheral with this name.
    static const BleMouseFamily& of(const std::string& peripheralName);
    // Whether the name is part of the names the mouse advertises with.
    static bool isAcceptedName(const std::string& peripheralName);
    static bool isBT52(const BleMouseFamily& family);
};

namespace bleuuid {
constexpr const char* kRegularService = "A8253F01-0C51-4000-B84F-1500068FB5A3";
constexpr const char* kBT52Service = "A1520001-5A21-4F05-BC7D-AF01F617B664";
constexpr const char* kOTAWrite = "A8253F06-0C51-4000-B84F-1500068FB5A3";
constexpr const char* kOTANotify = "A8253F05-0C51-4000-B84F-1500068FB5A3";
} // namespace bleuuid
