#include "General/QZKit/PGTDelayInvocation.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "device/SVMouseCommandManager.h"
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

std::string AppDelegate::receiverAudioName() {
    const auto& receiver = HIDDevice::sharedManager();
    return receiver.currentVid() == 0x25CA && receiver.currentPid() == 0x24AC ? "TARNIC" : "Sorvane";
}

void AppDelegate::observeNotifications() {
    struct Row {
        const char* name;
        void (AppDelegate::*handler)();
    };
    static const Row kRows[] = {
        {devicenote::kUSBInsert, &AppDelegate::vantrelUSBConnectDeviceNotification},
        {devicenote::kUSBRemove, &AppDelegate::vantrelUSBRomveDeviceNotification},
        {devicenote::kBleConnect, &AppDelegate::bleMouseConnect},
        {devicenote::kBleDisConnect, &AppDelegate::bleMouseDisConnect},
        {devicenote::kHadUSBInfo, &AppDelegate::configLeftItem},
        {devicenote::kHadElectricInfo, &AppDelegate::updateElectricInfo},
        {devicenote::kUpdateTitle, &AppDelegate::configLeftItem},
        {"kUpdateLeftItemNotification", &AppDelegate::configLeftItem},
    };
    observers_.clear();
    auto& center = platform::Context::current().notificationCenter();
    for (const Row& row : kRows)
        observers_.add(center.addObserver(
            row.name, [this, handler = row.handler](const platform::Notification&) { (this->*handler)(); }));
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
