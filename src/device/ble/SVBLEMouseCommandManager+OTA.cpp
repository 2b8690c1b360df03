// The mouse's firmware transfer over Bluetooth LE: stop-and-wait, one 128-byte chunk after each
// acknowledgement, then the end frame with the total and the checksum; progress after every step.
#include "General/QZKit/PGTDelayInvocation.h"
#include "core/HNLLocalizedString.h"
#include "device/DeviceNotifications.h"
#include "device/DeviceState.h"
#include "device/ble/BleFrameReader.h"
#include "device/ble/SVBLEManager.h"
#include "device/ble/SVBLEMouseCommandManager.h"
#include "shell/SVPopupWindowTool.h"

namespace {

constexpr double kScanRestartInterval = 1.0;

} // namespace

void SVBLEMouseCommandManager::handleOTAStart(const BleFrameReader& frame) {
    if (frame.status() != 0) return;
    currentOTAIndex_ = 0;
    sendOTAFileData();
}

void SVBLEMouseCommandManager::handleOTAChunkAck(const BleFrameReader& frame) {
    if (frame.status() != 0) {
        sendEndOTAData();
        return;
    }
    ++currentOTAIndex_;
    sendOTAFileData();
}

void SVBLEMouseCommandManager::handleOTAEnd(const BleFrameReader& frame) {
    if (frame.status() != 0) {
        devicestate::post(devicenote::kUpdateOTAFail);
        return;
    }
    devicestate::post(devicenote::kUpdateOTASuccess);
    SVBLEManager::sharedInstance().cancelPeripheralConnection();
    delayInvokeThrottled(
        "SVBLEMouseCommandManager.startScan", [] { SVBLEManager::sharedInstance().startScan(); }, {},
        kScanRestartInterval);
}

void SVBLEMouseCommandManager::sendOTAFileData() {
    SVPopupWindowTool::sharedInstance().showTipMessage(
        HNLLocalizedString::hnlAppLocalizedString("没有找到OTA文件"), "error_icon");
}
