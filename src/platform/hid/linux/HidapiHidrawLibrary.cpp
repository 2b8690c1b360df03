#include "platform/hid/linux/HidapiHidrawLibrary.h"

#include <hidapi/hidapi.h>

namespace platform {
namespace {

std::wstring wide(const wchar_t* text) {
    return text ? text : L"";
}

// One device opened by hid_open_path; hid_close when it goes.
class HidrawHandle : public HidapiHandle {
public:
    explicit HidrawHandle(hid_device* device) : device_(device) {}
    ~HidrawHandle() override { hid_close(device_); }
    HidrawHandle(const HidrawHandle&) = delete;
    HidrawHandle& operator=(const HidrawHandle&) = delete;

    int setNonblocking(bool nonblocking) override {
        return hid_set_nonblocking(device_, nonblocking ? 1 : 0);
    }
    int read(std::span<std::uint8_t> buffer) override {
        return hid_read(device_, buffer.data(), buffer.size());
    }
    int write(std::span<const std::uint8_t> report) override {
        return hid_write(device_, report.data(), report.size());
    }
    std::wstring error() override { return wide(hid_error(device_)); }

private:
    hid_device* device_;
};

} // namespace

int HidapiHidrawLibrary::init() {
    return hid_init();
}

int HidapiHidrawLibrary::exit() {
    return hid_exit();
}

std::vector<HidapiDeviceInfo> HidapiHidrawLibrary::enumerate(std::uint16_t vendorId,
                                                             std::uint16_t productId) {
    std::vector<HidapiDeviceInfo> listing;
    hid_device_info* first = hid_enumerate(vendorId, productId);
    for (const hid_device_info* info = first; info; info = info->next)
        listing.push_back({info->path ? info->path : "", info->vendor_id, info->product_id,
                           wide(info->serial_number), info->release_number, wide(info->manufacturer_string),
                           wide(info->product_string), info->interface_number, info->usage_page,
                           info->usage});
    hid_free_enumeration(first);
    return listing;
}

std::unique_ptr<HidapiHandle> HidapiHidrawLibrary::openPath(const std::string& path) {
    hid_device* device = hid_open_path(path.c_str());
    if (!device) return nullptr;
    return std::make_unique<HidrawHandle>(device);
}

std::wstring HidapiHidrawLibrary::error() {
    return wide(hid_error(nullptr));
}

} // namespace platform
