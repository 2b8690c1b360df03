#include "General/QZKit/PGTDelayInvocation.h"
#include "core/SVLanguageManager.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "device/SVMouseCommandManager.h"
#include "device/audio/AudioDeviceSwitch.h"
#include "device/ble/SVBLEManager.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Context.h"
#include "shell/AppDelegate.h"

namespace {

// How long the Bluetooth LE mouse is left to settle after it became ready before it is asked for its
// device information.
constexpr float kBleSettleSeconds = 3.0f;

} // namespace

void AppDelegate::configData() {
    SVMouseCommandManager::sharedInstance().setIsFromMicData(false);
    observeDeviceLinks();
    HIDDevice::sharedManager().startMonitor();
    SVLanguageManager::sharedInstance().setAsrLanguageType(1);
    selectDefaultInputDeviceNamed(receiverAudioName());
    SVBLEManager::sharedInstance().startScan();
}

std::string AppDelegate::receiverAudioName() {
    const auto& receiver = HIDDevice::sharedManager();
    return receiver.currentVid() == 0x25CA && receiver.currentPid() == 0x24AC ? "TARNIC" : "Sorvane";
}

void AppDelegate::addStatusItem() {
    auto& facade = SVMouseCommandManager::sharedInstance();
    if (SVUserInfoData::sharedInstance().isConnect()) {
        facade.startTimer();
    } else {
        facade.invalidateTimer();
    }
}

void AppDelegate::observeDeviceLinks() {
    observers_.clear();
    auto& center = platform::Context::current().notificationCenter();
    const auto observe = [&](const char* name, void (AppDelegate::*handler)()) {
        observers_.add(
            center.addObserver(name, [this, handler](const platform::Notification&) { (this->*handler)(); }));
    };
    observe(devicenote::kBleConnect, &AppDelegate::bleMouseConnect);
    observe(devicenote::kBleDisConnect, &AppDelegate::bleMouseDisConnect);
    observe(devicenote::kUSBInsert, &AppDelegate::vantrelUSBConnectDeviceNotification);
    observe(devicenote::kUSBRemove, &AppDelegate::vantrelUSBRomveDeviceNotification);
}

void AppDelegate::bleMouseConnect() {
    auto& store = SVUserInfoData::sharedInstance();
    store.setChipPlan(2);
    store.setIsSupportKeySetting(true);
    addStatusItem();
    delayInvokeDebounced(
        "AppDelegate.bleMouseConnect",
        [] {
            auto& facade = SVMouseCommandManager::sharedInstance();
            facade.sendGetMouseInfoData();
            facade.sendClosePopUpWebSiteData();
        },
        {}, kBleSettleSeconds);
    SVHidCommandManager::sharedInstance().invalidateTimer();
    HIDDevice::sharedManager().closeHIDDevice();
}

void AppDelegate::bleMouseDisConnect() {
    auto& store = SVUserInfoData::sharedInstance();
    store.setChipPlan(0);
    store.setIsSupportKeySetting(false);
    addStatusItem();
    HIDDevice::sharedManager().openHIDDevice();
}

void AppDelegate::vantrelUSBConnectDeviceNotification() {
    SVBLEManager::sharedInstance().cancelPeripheralConnection();
    addStatusItem();
}

void AppDelegate::vantrelUSBRomveDeviceNotification() {
    SVBLEManager::sharedInstance().startScan();
    addStatusItem();
}
