// The few calls of the hidapi library that the alternative USB link makes, behind an interface so the link
// runs against the device simulator in tests: start and end the library, list the devices of a vendor and
// product id, open one by its path, and read and write its reports.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

// One entry of a device listing (one HID interface of a device).
struct HidapiDeviceInfo {
    std::string path;
    std::uint16_t vendorId = 0;
    std::uint16_t productId = 0;
    std::wstring serialNumber;
    std::uint16_t releaseNumber = 0;
    std::wstring manufacturer;
    std::wstring product;
    int interfaceNumber = -1;
    std::uint16_t usagePage = 0;
    std::uint16_t usage = 0;
};

// An opened device; closed when the object goes.
class HidapiHandle {
public:
    virtual ~HidapiHandle() = default;

    // 0 on success, -1 on failure.
    virtual int setNonblocking(bool nonblocking) = 0;
    // Reads one input report into `buffer`: the byte count, 0 when none is waiting (non-blocking), -1 on
    // failure.
    virtual int read(std::span<std::uint8_t> buffer) = 0;
    // Writes one report whose first byte is the report id: the byte count written, -1 on failure.
    virtual int write(std::span<const std::uint8_t> report) = 0;
    // The text of the last failure on this device.
    virtual std::wstring error() = 0;
};

class HidapiLibrary {
public:
    virtual ~HidapiLibrary() = default;

    // 0 on success, -1 on failure; starting a started library succeeds.
    virtual int init() = 0;
    virtual int exit() = 0;
    // The devices with these ids (0 matches any); the listing is copied, so nothing needs freeing.
    virtual std::vector<HidapiDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) = 0;
    // Null when the device cannot be opened.
    virtual std::unique_ptr<HidapiHandle> openPath(const std::string& path) = 0;
    // The text of the library's last failure outside any device.
    virtual std::wstring error() = 0;
};

} // namespace platform
