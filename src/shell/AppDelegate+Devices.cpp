#include "General/QZKit/PGTDelayInvocation.h"
#include "core/HNLLocalizedString.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "device/SVMouseCommandManager.h"
#include "device/ble/SVBLEManager.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Context.h"
#include "platform/ui/ImageView.h"
#include "shell/AppDelegate.h"
#include "shell/SVPopupWindowTool.h"

namespace {

// How long the Bluetooth LE mouse is left to settle after it became ready before it is asked for its
// device information.
constexpr float kBleSettleSeconds = 3.0f;
// The low-battery picture in the sidebar's lower left corner.
constexpr ui::Size kLowElectricSize{31, 18};
constexpr double kLowElectricInset = 20;
// Low-battery tips are at least this far apart.
constexpr double kLowElectricTipSeconds = 60;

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
    // The links may post from their own threads; each handler runs whole on the main thread.
    for (const Row& row : kRows)
        observers_.add(
            center.addObserver(row.name, [this, handler = row.handler](const platform::Notification&) {
                platform::Context::current().runLoop().runOnMain([this, handler] { (this->*handler)(); });
            }));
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

const std::shared_ptr<ui::ImageView>& AppDelegate::lowElectricImageView() {
    if (!lowElectricImageView_) {
        lowElectricImageView_ = std::make_shared<ui::ImageView>();
        lowElectricImageView_->setImage(ui::Image::named("lowElectric"));
        if (leftView_) {
            leftView_->addSubview(lowElectricImageView_);
            lowElectricImageView_->make([&](ui::ConstraintMaker& m) {
                m.size().equalTo(kLowElectricSize);
                m.left().equalTo(leftView_->leftAnchor()).offset(kLowElectricInset);
                m.bottom().equalTo(leftView_->bottomAnchor()).offset(-kLowElectricInset);
            });
        }
    }
    return lowElectricImageView_;
}

// A level of 0 is no report at all.
void AppDelegate::updateElectricInfo() {
    auto& user = SVUserInfoData::sharedInstance();
    const double level = user.mouseInfoItem().powerPercent();
    const bool low = level != 0 && level <= static_cast<double>(user.lowPowerNum());
    if (!low) {
        lowElectricImageView()->setHidden(true);
        return;
    }
    // The picture follows the level even within the minute (a level back above the threshold hid it).
    lowElectricImageView()->setHidden(false);
    if (showLowElectric_) return;
    showLowElectric_ = true;
    SVPopupWindowTool::sharedInstance().showTipMessage(
        HNLLocalizedString::hnlAppLocalizedString("电量低，请充电"), "info_icon");
    platform::Context::current().runLoop().after(kLowElectricTipSeconds,
                                                 [this] { showLowElectric_ = false; });
}
