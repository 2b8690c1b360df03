// The entry of every incoming frame, its dispatch by chip plan and leading bytes, and the connection steps
// that follow the mouse behind the receiver.
#include "General/QZKit/NSString+QZ.h"
#include "General/QZKit/PGTDelayInvocation.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "device/DeviceState.h"
#include "device/SVMouseCommandManager.h"
#include "device/ble/SVBLEManager.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/HidFrameReader.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"

#include <algorithm>

namespace {

using devicestate::post;
using devicestate::record;
using devicestate::store;

constexpr float kInfoRequestDelay = 0.5f;
// Frames of the Bluetooth 5.2 mouse's receiver are 4D-family frames whatever the chip plan says.
constexpr std::uint64_t kBluetoothMouseKind = 5;

} // namespace

// A frame family recognised by its leading bytes on one chip plan; plan 2 stands for the 4D receivers.
struct SVHidCommandManager::FrameRow {
    std::int64_t plan;
    std::vector<std::uint8_t> prefix;
    FrameHandler handle;
};

// One command of the "a6", "0c4d" or 4D frames. `connectsOnPlan7`: on chip plan 7 the connect step
// follows this command (on chip plan 6 it follows every command but 0x00 and 0x69).
struct SVHidCommandManager::CommandRow {
    std::uint8_t command;
    FrameHandler handle;
    bool connectsOnPlan7;
};

using M = SVHidCommandManager;

const std::vector<M::FrameRow>& SVHidCommandManager::frameRows() {
    static const std::vector<FrameRow> rows = {
        {2, {0x0D, 0x52, 0x43}, &M::handleDirectConnection},
        {2, {0x0D, 0x5A, 0x3F, 0x02}, &M::handleFourDVoicePacket},
        {2, {0x0D, 0xAB, 0xC0}, &M::handleDongleOTAStart},
        {2, {0x0D, 0xAB, 0xC1}, &M::handleDongleOTAChunk},
        {2, {0x0D, 0xAB, 0xC2}, &M::handleDongleOTAEnd},
        {2, {0x0D, 0x81, 0xAB, 0xC0, 0x64, 0x00}, &M::handleRemoteOTAStart},
        {2, {0x0D, 0x81, 0xAB, 0xC1}, &M::handleRemoteOTAChunk},
        {2, {0x0D, 0x81, 0xAB, 0xC2}, &M::handleRemoteOTAEnd},
        {7, {0xA6}, &M::handleTelinkFrame},
        {7, {0xA5}, &M::handlePlan7VoicePacket},
        {6, {0x1B}, &M::handlePlan6VoicePacket},
        {4, {0x1B}, &M::handlePlan4VoicePacket},
        {6, {0x0C, 0x4D}, &M::handleTelinkFrame},
        {6, {0x0C, 0x4E}, &M::handleSpeechChip},
        {4, {0x0C, 0x10, 0x2F}, &M::handlePlan4DeviceInfo},
        {4, {0x0C, 0x10, 0x26}, &M::handleInfoRequest},
        {4, {0x0C, 0x10, 0x22}, &M::handleInfoRequest},
        {4, {0x0C, 0x10, 0x27}, &M::handleInfoRequest},
        {4, {0x0C, 0x10, 0x38}, &M::handlePlan4Serial},
        {4, {0x0C, 0x10, 0x30}, &M::handleSerialRequest},
        {4, {0x0C, 0x10, 0x2E}, &M::handlePlan4Firmware},
        {4, {0x0C, 0x11}, &M::handlePlan4Key},
    };
    return rows;
}

const std::vector<M::CommandRow>& SVHidCommandManager::telinkCommandRows() {
    static const std::vector<CommandRow> rows = {
        {0x00, &M::handleDeviceGone, false},        {0x61, &M::handleTelinkDeviceInfo, true},
        {0x62, &M::handleTelinkVoiceStart, false},  {0x63, &M::handleTelinkVoiceEnd, false},
        {0x68, &M::handleFacadeInfoRequest, false}, {0x69, &M::handleTelinkStatus, false},
        {0x6A, &M::handleFacadeInfoRequest, false}, {0x6B, &M::handleFacadeInfoRequest, false},
        {0x6C, &M::handleFacadeInfoRequest, false}, {0x6D, &M::handleFacadeInfoRequest, false},
        {0x6E, &M::handleFacadeInfoRequest, false}, {0x70, &M::handleClosePopUpRequest, true},
    };
    return rows;
}

const std::vector<M::CommandRow>& SVHidCommandManager::fourDCommandRows() {
    static const std::vector<CommandRow> rows = {
        {0x00, &M::handleFourDVoiceEnd, false},     {0x5A, &M::handleFourDVoiceStart, false},
        {0x21, &M::handleInfoRequest, false},       {0x60, &M::handleFourDDeviceGone, false},
        {0x61, &M::handleFourDDeviceInfo, false},   {0x68, &M::handleInfoRequest, false},
        {0x69, &M::handleFourDStatus, false},       {0x81, &M::handleInfoRequest, false},
        {0x82, &M::handleInfoRequest, false},       {0x90, &M::handlePointerEffect, false},
        {0x92, &M::handlePointerEffect, false},     {0x93, &M::handlePointerEffect, false},
        {0x9A, &M::handlePointerVoiceKey, false},   {0x9B, &M::handlePointerModeKey, false},
        {0x9C, &M::handlePointerCommandKey, false}, {0x9D, &M::handlePointerCommandKey, false},
        {0x70, &M::handleMouseOTAStart, false},     {0x71, &M::handleMouseOTAChunk, false},
        {0x72, &M::handleMouseOTAEnd, false},       {0x74, &M::handleMouseOTACancel, false},
        {0x83, &M::handleLightingReply, false},     {0x84, &M::handleLightingReply, false},
        {0x85, &M::handleLightingReply, false},     {0x86, &M::handleLightingReply, false},
        {0x87, &M::handleLightingReply, false},     {0x88, &M::handleLightingReply, false},
        {0x89, &M::handleLightingReply, false},     {0x8A, &M::handleLightingReply, false},
        {0x8B, &M::handleLightingReply, false},     {0x8C, &M::handleLightingReply, false},
    };
    return rows;
}

const M::CommandRow* SVHidCommandManager::findCommand(const std::vector<CommandRow>& rows,
                                                      std::uint8_t command) {
    const auto it =
        std::find_if(rows.begin(), rows.end(), [&](const CommandRow& row) { return row.command == command; });
    return it == rows.end() ? nullptr : &*it;
}

void SVHidCommandManager::eventTypeConvertDataToHexStr(std::span<const std::uint8_t> data,
                                                       const FrameCompletion& complete) {
    const auto plan = chipPlan();
    // This receiver puts a byte of its own after the report id; the frame is read without it.
    std::vector<std::uint8_t> rebuilt;
    auto& link = HIDDevice::sharedManager();
    if (plan == 4 && link.currentVid() == 0x3151 && link.currentPid() == 0x12AB && data.size() >= 2) {
        plan4DroppedByte_ = data[1];
        rebuilt.assign(data.begin(), data.end());
        rebuilt.erase(rebuilt.begin() + 1);
        data = rebuilt;
    }
    const HidFrameReader frame(data);
    if (!frame.require(1, "an empty frame")) return;

    const bool fourDReceiver = plan == 2 || store().mouseInfoItem().deviceType() == kBluetoothMouseKind;
    if (fourDReceiver && (frame.startsWith({0x0D, 0x5A, 0x4D}) || frame.startsWith({0x0D, 0x6A, 0x4D}) ||
                          frame.startsWith({0x4D}))) {
        handleFourDFrame(frame, complete);
        return;
    }
    const std::int64_t family = fourDReceiver ? 2 : plan;
    for (const auto& row : frameRows())
        if (row.plan == family && frame.startsWith(row.prefix)) {
            (this->*row.handle)(frame);
            if (family != 4) return;
            break;
        }
    // Every chip-plan-4 frame tells whether the mouse is there.
    if (family != 4) return;
    if (frame.startsWith({0x0C, 0x00})) {
        if (!store().mouseIsConnect()) return;
        store().setMouseIsConnect(false);
        post(devicenote::kUSBRemove);
        return;
    }
    connectStep(InfoAsker::usb, "plan4");
}

std::size_t SVHidCommandManager::fourDCommandOffset() {
    return store().mouseInfoItem().deviceType() == kBluetoothMouseKind ? 2 : 3;
}

void SVHidCommandManager::handleFourDFrame(const HidFrameReader& frame, const FrameCompletion& complete) {
    const std::size_t at = fourDCommandOffset();
    if (!frame.require(at + 2, "a 4D frame without its command and status")) return;
    const std::uint8_t command = frame.at(at);
    const auto status = static_cast<std::int8_t>(frame.at(at + 1));
    // Each frame but the status report is acknowledged before it is handled.
    if (command != 0x69) sendGetReceiveData();
    if (const auto* row = findCommand(fourDCommandRows(), command))
        (this->*row->handle)(frame);
    else
        handleFourDKey(command);
    if (complete) complete(command, status);
}

void SVHidCommandManager::handleTelinkFrame(const HidFrameReader& frame) {
    if (!frame.require(4, "a frame without its command")) return;
    const auto plan = chipPlan();
    const std::uint8_t command = frame.at(3);
    const bool replyOrStatus = command == 0x00 || command == 0x61 || command == 0x69;
    if (plan == 6 && !replyOrStatus && store().productCode() == "113") sendGetReceiveData();
    const auto* row = findCommand(telinkCommandRows(), command);
    if (row)
        (this->*row->handle)(frame);
    else
        handleTelinkKey(command);
    if (plan == 6 ? command != 0x00 && command != 0x69 : row && row->connectsOnPlan7)
        connectStep(InfoAsker::facade, plan == 6 ? "plan6" : "plan7");
}

void SVHidCommandManager::handleTelinkStatus(const HidFrameReader& frame) {
    if (!frame.require(9, "a status frame")) return;
    if (frame.at(4) == 0)
        connectStep(InfoAsker::facade, "status");
    else
        disconnectStep();
    post(devicenote::kHadElectricInfo);
    handleTelinkStatusSettings(frame);
}

void SVHidCommandManager::handleFourDStatus(const HidFrameReader& frame) {
    if (fourDStatus(frame) == 0)
        connectStep(InfoAsker::usb, "4D");
    else
        disconnectStep();
}

void SVHidCommandManager::handleDeviceGone(const HidFrameReader&) {
    // While voice runs the device ends the recording with this command, not the link.
    if (!isStartVoice_) disconnectStep();
}

void SVHidCommandManager::handleFourDDeviceGone(const HidFrameReader&) {
    store().setMouseIsConnect(false);
    SVBLEManager::sharedInstance().startScan();
    post(devicenote::kUSBRemove);
}

void SVHidCommandManager::handleClosePopUpRequest(const HidFrameReader&) {
    SVMouseCommandManager::sharedInstance().sendClosePopUpWebSiteData();
}

void SVHidCommandManager::handleFacadeInfoRequest(const HidFrameReader&) {
    SVMouseCommandManager::sharedInstance().sendGetMouseInfoData();
}

void SVHidCommandManager::handleInfoRequest(const HidFrameReader&) {
    sendGetMouseInfoData();
}

void SVHidCommandManager::handleSerialRequest(const HidFrameReader&) {
    sendGetMouseSN();
}

void SVHidCommandManager::handleDirectConnection(const HidFrameReader& frame) {
    if (!frame.require(4, "a direct-connection frame")) return;
    auto& user = store();
    if (frame.at(3) != 1) {
        if (!user.mouseIsConnect()) return;
        user.setMouseIsConnect(false);
        SVBLEManager::sharedInstance().startScan();
        startTimer();
        post(devicenote::kUSBRemove);
        return;
    }
    if (user.mouseIsConnect()) return;
    user.setMouseIsConnect(true);
    // The address is bytes 4 to 9, present once the frame holds 21 hexadecimal digits.
    if (frame.size() >= 11)
        user.mouseInfoItem().setMacAddress("0x" + NSStringQZ::convertDataToHexStr(frame.range(4, 6)));
    user.setIsSupportKeySetting(true);
    SVBLEManager::sharedInstance().cancelPeripheralConnection();
    invalidateTimer();
    post(devicenote::kUSBInsert);
}

void SVHidCommandManager::connectStep(InfoAsker asker, const char* site) {
    auto& user = store();
    if (user.mouseIsConnect()) return;
    user.setMouseIsConnect(true);
    user.setIsSupportKeySetting(true);
    SVBLEManager::sharedInstance().cancelPeripheralConnection();
    invalidateTimer();
    startTimer();
    post(devicenote::kUSBInsert);
    std::function<void()> ask = [] { SVHidCommandManager::sharedInstance().sendGetMouseInfoData(); };
    if (asker == InfoAsker::facade)
        ask = [] { SVMouseCommandManager::sharedInstance().sendGetMouseInfoData(); };
    delayInvokeDebounced(std::string("SVHidCommandManager.connect.") + site, ask, nullptr, kInfoRequestDelay);
}

void SVHidCommandManager::disconnectStep() {
    auto& user = store();
    if (!user.mouseIsConnect()) return;
    user.setMouseIsConnect(false);
    SVBLEManager::sharedInstance().startScan();
    post(devicenote::kUSBRemove);
}
