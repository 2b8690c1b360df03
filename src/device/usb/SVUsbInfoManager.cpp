#include "device/usb/SVUsbInfoManager.h"

#include "core/SVToolManager.h"
#include "device/DeviceNotifications.h"
#include "device/usb/UsbHotplugWatch.h"
#include "platform/foundation/Context.h"

namespace {

struct WatchedReceiver {
    long vid, pid;
};
constexpr WatchedReceiver kWatched[] = {{0x25BA, 0x24AB}, {0x25AA, 0x24BB}, {0xAC21, 0xAC22},
                                        {0x27BA, 0x26AB}, {0x13BA, 0x12AB}, {0x25CA, 0x24AC},
                                        {0x13CA, 0x12AC}, {0x3151, 0x23AB}, {0x3151, 0x22AB},
                                        {0x3151, 0x50AB}, {0x10D6, 0xB010}};

} // namespace

SVUsbInfoManager& SVUsbInfoManager::sharedInstance() {
    return platform::Context::current().shared<SVUsbInfoManager>();
}

void SVUsbInfoManager::startMonitorUSB() {
    auto& center = platform::Context::current().notificationCenter();
    observers_.add(
        center.addObserver(devicenote::kBootUpUSBInsert, [this](const platform::Notification& note) {
            vantrelUSBConnectDeviceNotification(note);
        }));
    observers_.add(
        center.addObserver(devicenote::kBootUpUSBRemove, [this](const platform::Notification& note) {
            vantrelUSBRomveDeviceNotification(note);
        }));
    auto& watch = UsbHotplugWatch::sharedInstance();
    for (const auto& receiver : kWatched)
        watch.startUsbHotplugWatch(receiver.vid, receiver.pid);
}

void SVUsbInfoManager::vantrelUSBConnectDeviceNotification(const platform::Notification& note) {
    SVToolManager::writeLog("接收器插入");
    remember(note);
}

void SVUsbInfoManager::vantrelUSBRomveDeviceNotification(const platform::Notification& note) {
    SVToolManager::writeLog("接收器拔出");
    remember(note);
}

void SVUsbInfoManager::remember(const platform::Notification& note) {
    const auto vid = note.properties.find("idVendor"), pid = note.properties.find("idProduct");
    if (vid == note.properties.end() || pid == note.properties.end()) return;
    currentVid_ = static_cast<int>(vid->second);
    currentPid_ = static_cast<int>(pid->second);
}
