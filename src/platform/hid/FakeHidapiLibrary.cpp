#include "platform/hid/FakeHidapiLibrary.h"

#include "platform/hid/FakeHidapiHandle.h"

namespace platform {

int FakeHidapiLibrary::init() {
    ++calls_;
    if (failInit_) return -1;
    started_ = true;
    return 0;
}

int FakeHidapiLibrary::exit() {
    ++calls_;
    started_ = false;
    return 0;
}

std::vector<HidapiDeviceInfo> FakeHidapiLibrary::enumerate(std::uint16_t vendorId, std::uint16_t productId) {
    ++calls_;
    std::vector<HidapiDeviceInfo> listing;
    int interfaceNumber = 0;
    for (const auto& interface : hid_.attached()) {
        const auto& properties = interface->properties();
        if ((vendorId && properties.vendorId != vendorId) || (productId && properties.productId != productId))
            continue;
        listing.push_back({properties.path, properties.vendorId, properties.productId,
                           std::wstring(properties.serialNumber.begin(), properties.serialNumber.end()),
                           properties.versionNumber, L"Simulated", L"Receiver", interfaceNumber++,
                           static_cast<std::uint16_t>(properties.primaryUsagePage),
                           static_cast<std::uint16_t>(properties.primaryUsage)});
    }
    return listing;
}

std::unique_ptr<HidapiHandle> FakeHidapiLibrary::openPath(const std::string& path) {
    ++calls_;
    ++openAttempts_;
    if (failingOpens_ > 0) {
        --failingOpens_;
        return nullptr;
    }
    for (const auto& interface : hid_.attached())
        if (interface->properties().path == path && interface->open() == hid_result::success)
            return std::make_unique<FakeHidapiHandle>(interface);
    return nullptr;
}

} // namespace platform
