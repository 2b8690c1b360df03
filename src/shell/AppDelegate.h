// The application's delegate. For now it carries what the core services and the device links reach of it:
// sheets on the main window (`window`), the device link's part of start-up, the observers that hand the
// mouse between the USB receiver and Bluetooth LE, and the status item's device-information refresh.
#pragma once

#include "platform/foundation/NotificationCenter.h"
#include "shell/SVAlertContent.h"

#include <functional>
#include <string>

class AppDelegate {
public:
    virtual ~AppDelegate() = default;
    static AppDelegate& sharedInstance();

    // Shows the alert as a sheet on the application's main window and tells `completion`, when given,
    // which button closed it (1000 for the first, 1001 for the second ...). Until the window exists the
    // alert goes to the log, so what the user should have read is kept; such an alert is never answered.
    virtual void showSheet(const SVAlertContent& alert, std::function<void(int response)> completion = {});

    // Start-up as far as the devices go: microphone audio off, the receiver monitor, the saved language
    // choices, the receiver's microphone as the default input, and last the Bluetooth LE search; the link
    // observers start here too.
    virtual void configData();
    // The status item's rebuild: the device-information refresh runs while a device is connected.
    virtual void addStatusItem();
    // The name the receiver's microphone goes by; one receiver carries its brand's name instead.
    static std::string receiverAudioName();

private:
    void observeDeviceLinks();
    void bleMouseConnect();
    void bleMouseDisConnect();
    void vantrelUSBConnectDeviceNotification();
    void vantrelUSBRomveDeviceNotification();

    platform::ObserverBag observers_;
};
