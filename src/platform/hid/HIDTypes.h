// The vocabulary the HID port speaks: what a monitor matches, what an interface tells about itself, the
// kinds of report it can be sent and the result codes of open and write.
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// One vendor and product id pair a monitor reports; every interface of such a device is offered.
struct HIDMatch {
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
};

// The properties of one HID interface (one top-level collection of an attached device).
struct HIDProperties {
    std::uint32_t primaryUsagePage = 0;
    std::uint32_t primaryUsage = 0;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    // The device's release number (bcdDevice), e.g. 0x0300.
    std::uint16_t versionNumber = 0;
    std::string serialNumber;
    // The device node, unique while the interface is attached.
    std::string path;
};

enum class HIDReportType { output, feature };

// Results of open and report writes. The values are those the device link reports to its callers, so the
// no-device code keeps the number callers have always compared with.
namespace hid_result {
constexpr std::int32_t success = 0;
constexpr std::int32_t error = static_cast<std::int32_t>(0xE00002BC);
constexpr std::int32_t noDevice = static_cast<std::int32_t>(0xE00002C0);
constexpr std::int32_t badArgument = static_cast<std::int32_t>(0xE00002C2);
constexpr std::int32_t notOpen = static_cast<std::int32_t>(0xE00002CD);
constexpr std::int32_t notPermitted = static_cast<std::int32_t>(0xE00002E2);
} // namespace hid_result

} // namespace platform
