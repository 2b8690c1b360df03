// The hot-plug watcher of the alternative hidapi path, over the HID port's monitor: it announces a watched
// receiver's arrival one second late, unless a watched device went away meanwhile, and its removal one
// second late, each with the device's ids.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "platform/hid/HIDManager.h"
#include "platform/runloop/Timer.h"

#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

class UsbHotplugWatch {
public:
    UsbHotplugWatch();
    UsbHotplugWatch(const UsbHotplugWatch&) = delete;
    UsbHotplugWatch& operator=(const UsbHotplugWatch&) = delete;

    static UsbHotplugWatch& sharedInstance();

    // Watches the devices with these ids (below 1: 0xB75C and 0x92CD), those already attached included.
    void startUsbHotplugWatch(long vendor, long product);
    void usbDevicesMatched(const platform::HIDInterfaceRef& interface);
    // The device went away.
    void usbDeviceInterest(const platform::HIDInterfaceRef& interface);
    void postUsbInsertedLater(const std::map<std::string, std::int64_t>& properties);
    void postUsbRemovedLater(const std::map<std::string, std::int64_t>& properties);

    // Devices arrived and not yet gone.
    std::size_t watchedDevices() const { return records_.size(); }

private:
    struct Record {
        std::string deviceName;
        // Interfaces of the device still attached; the device counts once whatever its interface count.
        int interfaces = 0;
    };
    static std::string deviceKey(const platform::HIDInterfaceRef& interface);
    static std::map<std::string, std::int64_t> propertiesOf(const platform::HIDInterfaceRef& interface);
    void later(std::function<void()> post);

    platform::RunLoop& loop_;
    std::vector<std::unique_ptr<platform::HIDMonitor>> monitors_;
    std::map<std::string, Record> records_;
    // One flag for every watched device, as the watcher always had it: any removal within the second
    // suppresses a pending arrival notice.
    bool removed_ = false;
    std::list<platform::Timer> pending_;
};
