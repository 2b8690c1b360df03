#include "device/usb/UsbHotplugWatch.h"

#include "device/DeviceNotifications.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"

namespace {

constexpr long kDefaultVendor = 0xB75C;
constexpr long kDefaultProduct = 0x92CD;
constexpr double kNoticeDelay = 1.0;

void postWith(const char* name, const std::map<std::string, std::int64_t>& properties) {
    platform::Context::current().notificationCenter().post(
        platform::Notification{name, std::nullopt, properties});
}

} // namespace

UsbHotplugWatch::UsbHotplugWatch() : loop_(platform::Context::current().runLoop()) {}

UsbHotplugWatch& UsbHotplugWatch::sharedInstance() {
    return platform::Context::current().shared<UsbHotplugWatch>();
}

void UsbHotplugWatch::startUsbHotplugWatch(long vendor, long product) {
    if (vendor < 1) vendor = kDefaultVendor;
    if (product < 1) product = kDefaultProduct;
    auto& context = platform::Context::current();
    if (!context.hasService<platform::HIDManager>()) {
        platform::Log::write("no HID port is installed; USB devices are not watched");
        return;
    }
    platform::Log::write("Looking for devices matching vendor ID=" + std::to_string(vendor) +
                         " and product ID=" + std::to_string(product) + ".");
    const platform::HIDMatch match{static_cast<std::uint16_t>(vendor), static_cast<std::uint16_t>(product)};
    monitors_.push_back(context.service<platform::HIDManager>().startMonitor(
        {match}, [this](const platform::HIDInterfaceRef& interface) { usbDevicesMatched(interface); },
        [this](const platform::HIDInterfaceRef& interface) { usbDeviceInterest(interface); }));
}

std::string UsbHotplugWatch::deviceKey(const platform::HIDInterfaceRef& interface) {
    const auto& properties = interface->properties();
    return std::to_string(properties.vendorId) + ":" + std::to_string(properties.productId) + ":" +
           properties.serialNumber;
}

std::map<std::string, std::int64_t>
UsbHotplugWatch::propertiesOf(const platform::HIDInterfaceRef& interface) {
    const auto& properties = interface->properties();
    return {{"idVendor", properties.vendorId}, {"idProduct", properties.productId}};
}

void UsbHotplugWatch::usbDevicesMatched(const platform::HIDInterfaceRef& interface) {
    if (!interface) return;
    auto& record = records_[deviceKey(interface)];
    if (record.interfaces++ > 0) return;
    platform::Log::write("Device added.");
    removed_ = false;
    record.deviceName = interface->properties().path;
    platform::Log::write("deviceName: " + record.deviceName);
    const auto properties = propertiesOf(interface);
    later([this, properties] { postUsbInsertedLater(properties); });
}

void UsbHotplugWatch::usbDeviceInterest(const platform::HIDInterfaceRef& interface) {
    if (!interface) return;
    const auto it = records_.find(deviceKey(interface));
    if (it == records_.end() || --it->second.interfaces > 0) return;
    platform::Log::write("Device removed.");
    removed_ = true;
    const auto properties = propertiesOf(interface);
    later([this, properties] { postUsbRemovedLater(properties); });
    platform::Log::write("privateDataRef->deviceName: " + it->second.deviceName);
    records_.erase(it);
}

void UsbHotplugWatch::postUsbInsertedLater(const std::map<std::string, std::int64_t>& properties) {
    if (!removed_) postWith(devicenote::kBootUpUSBInsert, properties);
}

void UsbHotplugWatch::postUsbRemovedLater(const std::map<std::string, std::int64_t>& properties) {
    postWith(devicenote::kBootUpUSBRemove, properties);
}

void UsbHotplugWatch::later(std::function<void()> post) {
    pending_.remove_if([](const platform::Timer& timer) { return !timer.isValid(); });
    pending_.emplace_back().once(loop_, kNoticeDelay, std::move(post));
}
