// The hidapi library over its hidraw backend, call for call; the alternative USB link uses it when it is
// switched on.
#pragma once

#include "platform/hid/HidapiLibrary.h"

namespace platform {

class HidapiHidrawLibrary : public HidapiLibrary {
public:
    int init() override;
    int exit() override;
    std::vector<HidapiDeviceInfo> enumerate(std::uint16_t vendorId, std::uint16_t productId) override;
    std::unique_ptr<HidapiHandle> openPath(const std::string& path) override;
    std::wstring error() override;
};

} // namespace platform
