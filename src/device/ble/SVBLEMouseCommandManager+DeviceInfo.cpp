// The mouse's device-information frame over Bluetooth LE, in the layout of its family, into the device
// record and the store; then announced, and the mouse's pop-up website turned off.
#include "device/DeviceNotifications.h"
#include "device/DeviceState.h"
#include "device/ble/BleFrameReader.h"
#include "device/ble/SVBLEMouseCommandManager.h"
#include "device/usb/FourDDeviceInfo.h"
#include "device/usb/HidFrameReader.h"

void SVBLEMouseCommandManager::handleDeviceInfo(const BleFrameReader& frame) {
    const bool accepted =
        devicestate::record().deviceType() == 5 ? bt52DeviceInfo(frame) : regularDeviceInfo(frame);
    if (!accepted) return;
    devicestate::post(devicenote::kHadUSBInfo);
    devicestate::post(devicenote::kHadElectricInfo);
    sendClosePopUpWebSiteData();
}

bool SVBLEMouseCommandManager::regularDeviceInfo(const BleFrameReader& frame) {
    if (!frame.requirePayload(FourDDeviceInfo::kMousePayload, "a device-information frame")) return false;
    const std::uint8_t model = FourDDeviceInfo::readMouse(HidFrameReader(frame.payload()));
    if (FourDDeviceInfo::hasLighting(model)) {
        sendGetLightingEffectsModeData();
        sendGetLightingEffectsBrightnessData();
        sendGetLightingEffectsSpeedData();
        sendGetLightingEffectsColorData();
        sendGetMouseLeftOrRightHandBehavior();
    }
    if (devicestate::record().mic() != 0) sendCloseMicData();
    return true;
}

bool SVBLEMouseCommandManager::bt52DeviceInfo(const BleFrameReader& frame) {
    if (!frame.requirePayload(FourDDeviceInfo::kBluetoothPayload, "a device-information frame")) return false;
    FourDDeviceInfo::readBluetooth(HidFrameReader(frame.payload()));
    return true;
}
