// The device's answers to setting commands (report rate, RGB light, function switch, lighting and
// handedness), its acknowledgements during a firmware transfer, and the speech chip's identity replies.
#include "General/QZKit/NSString+QZ.h"
#include "core/SVToolManager.h"
#include "core/net/SVHttpRequestManager.h"
#include "device/DeviceNotifications.h"
#include "device/DeviceState.h"
#include "device/usb/HidFrameReader.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Log.h"
#include "translate/SVAIWindowTool.h"

namespace {

using devicestate::post;
using devicestate::record;
using devicestate::store;

// The firmware takes a few seconds to restart before it can answer again.
constexpr double kAfterFirmwareDelay = 5.0;
constexpr std::uint8_t kRemoteSuccess = 0x55;

void logReceiverFrame(const HidFrameReader& frame) {
    SVToolManager::writeLog("\nreceiveData=" + NSStringQZ::convertDataToHexStr(frame.bytes()) + "\n");
}

// One lighting or handedness reply of the 4D family: a value to store, or a setting to read back.
struct LightingRow {
    std::uint8_t command;
    void (SVMouseInfoItem::*store)(std::int64_t);
    void (SVHidCommandManager::*ask)();
    void (SVHidCommandManager::*askToo)();
    const char* notification;
};

using M = SVHidCommandManager;
using I = SVMouseInfoItem;

const LightingRow kLightingRows[] = {
    {0x83, &I::setLightingEffectsMode, &M::sendGetLightingEffectsColorData, nullptr,
     devicenote::kUpdateLightingEffects},
    {0x84, nullptr, &M::sendGetLightingEffectsModeData, &M::sendGetLightingEffectsColorData, nullptr},
    {0x85, &I::setLightingEffectsBrightness, nullptr, nullptr, devicenote::kUpdateLightingEffects},
    {0x86, nullptr, &M::sendGetLightingEffectsBrightnessData, nullptr, nullptr},
    {0x87, &I::setLightingEffectsSpeed, nullptr, nullptr, devicenote::kUpdateLightingEffects},
    {0x88, nullptr, &M::sendGetLightingEffectsSpeedData, nullptr, nullptr},
    {0x89, &I::setLightingEffectsColor, nullptr, nullptr, devicenote::kUpdateLightingEffects},
    {0x8A, nullptr, &M::sendGetLightingEffectsColorData, nullptr, nullptr},
    {0x8B, &I::setMouseLeftOrRightHandBehavior, nullptr, nullptr,
     devicenote::kUpdateMouseLeftOrRightHandBehavior},
    {0x8C, nullptr, &M::sendGetMouseLeftOrRightHandBehavior, nullptr, nullptr},
};

} // namespace

std::int8_t SVHidCommandManager::fourDStatus(const HidFrameReader& frame) {
    return static_cast<std::int8_t>(frame.at(fourDCommandOffset() + 1));
}

void SVHidCommandManager::handleTelinkStatusSettings(const HidFrameReader& frame) {
    auto& user = store();
    if (const std::uint8_t interval = frame.at(6); interval != 0 && 1000 / interval != user.reportRate()) {
        user.setReportRate(1000 / interval);
        post(devicenote::kUpdateReportRateItem);
    }
    user.setRgbSwitch(frame.at(7) == 1);
    post(devicenote::kUpdateLightingEffects);
    if (chipPlan() != 6) return;
    if (const bool on = frame.at(8) == 0; on != user.funcSwitch()) {
        user.setFuncSwitch(on);
        post(devicenote::kUpdateFunction);
    }
}

void SVHidCommandManager::handleLightingReply(const HidFrameReader& frame) {
    const std::uint8_t command = frame.at(fourDCommandOffset());
    for (const auto& row : kLightingRows) {
        if (row.command != command) continue;
        if (row.store) {
            if (!frame.require(6, "a lighting reply")) return;
            (record().*row.store)(frame.at(5));
        }
        if (row.ask) (this->*row.ask)();
        if (row.askToo) (this->*row.askToo)();
        if (row.notification) post(row.notification);
        return;
    }
}

void SVHidCommandManager::firmwareSucceeded(bool askAgain) {
    loadedFirmware_.reset();
    post(devicenote::kUpdateOTASuccess);
    // The device restarts with its new firmware and reports itself again; no removal is announced.
    store().setMouseIsConnect(false);
    if (askAgain)
        afterFirmware_.once(platform::Context::current().runLoop(), kAfterFirmwareDelay,
                            [this] { sendGetMouseInfoData(); });
}

void SVHidCommandManager::firmwareFailed() {
    loadedFirmware_.reset();
    startTimer();
    post(devicenote::kUpdateOTAFail);
}

void SVHidCommandManager::handleMouseOTAStart(const HidFrameReader& frame) {
    if (fourDStatus(frame) != 0) return startTimer();
    startFirmwareTransfer(0);
    sendOTAFileData();
}

void SVHidCommandManager::handleMouseOTAChunk(const HidFrameReader& frame) {
    if (fourDStatus(frame) != 0) return sendEndOTAData();
    ++currentOTAIndex_;
    sendOTAFileData();
}

void SVHidCommandManager::handleMouseOTAEnd(const HidFrameReader& frame) {
    if (fourDStatus(frame) == 0)
        firmwareSucceeded(true);
    else
        firmwareFailed();
}

void SVHidCommandManager::handleMouseOTACancel(const HidFrameReader&) {
    loadedFirmware_.reset();
    // The mouse left its update mode: the poll follows it again.
    startTimer();
    post(devicenote::kUpdateOTACancel);
}

void SVHidCommandManager::handleDongleOTAStart(const HidFrameReader& frame) {
    logReceiverFrame(frame);
    startFirmwareTransfer(1);
    sendOTADongleFileData();
}

void SVHidCommandManager::handleDongleOTAChunk(const HidFrameReader& frame) {
    logReceiverFrame(frame);
    ++currentOTAIndex_;
    sendOTADongleFileData();
}

void SVHidCommandManager::handleDongleOTAEnd(const HidFrameReader& frame) {
    logReceiverFrame(frame);
    firmwareSucceeded(true);
}

void SVHidCommandManager::handleRemoteOTAStart(const HidFrameReader&) {
    startFirmwareTransfer(0);
    sendOTAFileData();
}

void SVHidCommandManager::handleRemoteOTAChunk(const HidFrameReader& frame) {
    if (!frame.require(6, "a remote-control chunk acknowledgement")) return;
    // A chunk the remote control did not take as the one in flight ends the transfer at once.
    if (frame.le16(4) != currentOTAIndex_) return sendEndOTARemoteControlData();
    ++currentOTAIndex_;
    sendOTAFileRemoteControlData();
}

void SVHidCommandManager::handleRemoteOTAEnd(const HidFrameReader& frame) {
    if (!frame.require(7, "a remote-control result")) return;
    if (frame.at(6) == kRemoteSuccess)
        firmwareSucceeded(false);
    else
        firmwareFailed();
}

void SVHidCommandManager::handleSpeechChip(const HidFrameReader& frame) {
    if (!frame.require(4, "a speech-chip reply")) return;
    const std::uint8_t sub = frame.at(2);
    if (sub < 1 || sub > 5) return;
    const std::size_t length = frame.at(3);
    if (length > 127 || 4 + length > frame.size()) {
        platform::Log::write("speech-chip reply " + std::to_string(sub) + " says " + std::to_string(length) +
                             " bytes and the frame holds " + std::to_string(frame.size() - 4) + "; ignored");
        return;
    }
    const auto data = frame.range(4, length);
    auto& user = store();
    switch (sub) {
    case 1:
        user.setIFlytekChip_FirmwareVersion(NSStringQZ::convertDataToHexStr(data));
        return;
    case 2:
        user.setIFlytekChip_ID(NSStringQZ::convertDataToHexStr(data));
        return;
    case 3:
        user.setIFlytekChip_DeviceID(frame.text(4, length));
        sendGetXunFeiChipAuthData();
        return;
    case 4:
        user.IFlytekChip_AuthData().assign(data.begin(), data.end());
        return;
    default: {
        auto& auth = user.IFlytekChip_AuthData();
        auth.insert(auth.end(), data.begin(), data.end());
        user.setIFlytekChip_AuthDataStr(HidFrameReader(auth).text(0, auth.size()));
        SVHttpRequestManager::sharedInstance().getIFlytekTokenWithCallback(
            [](bool, const SVHttpResult&) { SVAIWindowTool::sharedInstance().initSubViews(); });
    }
    }
}
