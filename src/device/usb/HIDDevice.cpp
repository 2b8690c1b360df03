#include "device/usb/HIDDevice.h"

#include "platform/foundation/Context.h"

HIDDevice& HIDDevice::sharedManager() {
    return platform::Context::current().shared<HIDDevice>();
}

// No receiver can be held yet, so there is nothing to register.
void HIDDevice::registerHotKey() {}
