// The USB hot-plug side of the alternative hidapi path: it watches the supported receivers and remembers
// the vendor and product id of the last one announced. It only runs while the receiver link is switched to
// the hidapi path, which the start-up never does.
#pragma once

#include "platform/foundation/NotificationCenter.h"

#include <cstdint>

class SVUsbInfoManager {
public:
    SVUsbInfoManager() = default;
    virtual ~SVUsbInfoManager() = default;
    SVUsbInfoManager(const SVUsbInfoManager&) = delete;
    SVUsbInfoManager& operator=(const SVUsbInfoManager&) = delete;

    static SVUsbInfoManager& sharedInstance();

    // Observes the watcher's arrival and removal notices, then watches every supported receiver.
    void startMonitorUSB();
    void vantrelUSBConnectDeviceNotification(const platform::Notification& note);
    void vantrelUSBRomveDeviceNotification(const platform::Notification& note);

    int currentVid() const { return currentVid_; }
    int currentPid() const { return currentPid_; }

private:
    void remember(const platform::Notification& note);

    int currentPid_ = 0;
    int currentVid_ = 0;
    platform::ObserverBag observers_;
};
