// The frames the mouse notifies over Bluetooth LE: acknowledged, then turned into press codes, settings
// and queries by their command byte.
#include "core/HNLLocalizedString.h"
#include "device/DeviceNotifications.h"
#include "device/DeviceState.h"
#include "device/ble/BleFrameReader.h"
#include "device/ble/SVBLEMouseCommandManager.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Log.h"
#include "pointer/SVLaserPenManager.h"
#include "voice/SVAudioMonitorService.h"

#include <algorithm>

namespace {

using devicestate::post;
using devicestate::record;
using devicestate::store;

constexpr std::uint8_t kAcknowledgement = 0x10;
// 4D, a command byte, a status byte and 4C: anything shorter carries no command.
constexpr std::size_t kShortestFrame = 4;

SVAudioMonitorService& voice() {
    return SVAudioMonitorService::sharedInstance();
}

// What each key does with key setting off; with it on, every key reports its 4D device-key code.
enum class KeyOff { none, down, up, toggle, modeSwitch };
struct KeyRow {
    std::uint8_t command;
    KeyOff off;
    std::int64_t typingCode;
    std::int64_t translateCode;
};
constexpr KeyRow kKeys[] = {
    {0x31, KeyOff::down, 35, 35},     {0x32, KeyOff::up, 36, 36},   {0x33, KeyOff::toggle, 0, 0},
    {0x35, KeyOff::none, 0, 0},       {0x37, KeyOff::down, 33, 37}, {0x38, KeyOff::up, 34, 38},
    {0x40, KeyOff::modeSwitch, 0, 0}, {0x41, KeyOff::none, 0, 0},   {0x42, KeyOff::toggle, 0, 0},
    {0x43, KeyOff::modeSwitch, 0, 0}, {0x44, KeyOff::down, 33, 37}, {0x45, KeyOff::up, 34, 38},
    {0x46, KeyOff::none, 0, 0},       {0x47, KeyOff::none, 0, 0},   {0x48, KeyOff::none, 0, 0},
    {0x49, KeyOff::none, 0, 0},
};

const KeyRow* findKey(std::uint8_t command) {
    const auto* row = std::find_if(std::begin(kKeys), std::end(kKeys),
                                   [&](const KeyRow& r) { return r.command == command; });
    return row == std::end(kKeys) ? nullptr : row;
}

} // namespace

struct SVBLEMouseCommandManager::FrameRow {
    std::uint8_t from;
    std::uint8_t to;
    FrameHandler handle;
};

const SVBLEMouseCommandManager::FrameRow* SVBLEMouseCommandManager::findFrame(std::uint8_t command) {
    static const FrameRow rows[] = {
        {0x00, 0x00, &SVBLEMouseCommandManager::handleVoiceEnd},
        {0x21, 0x21, &SVBLEMouseCommandManager::askDeviceInfo},
        {0x31, 0x49, &SVBLEMouseCommandManager::handleKey},
        {0x5A, 0x5A, &SVBLEMouseCommandManager::handleVoiceStart},
        {0x61, 0x61, &SVBLEMouseCommandManager::handleDeviceInfo},
        {0x64, 0x65, &SVBLEMouseCommandManager::askDeviceInfo},
        {0x68, 0x68, &SVBLEMouseCommandManager::askDeviceInfo},
        {0x70, 0x70, &SVBLEMouseCommandManager::handleOTAStart},
        {0x71, 0x71, &SVBLEMouseCommandManager::handleOTAChunkAck},
        {0x72, 0x72, &SVBLEMouseCommandManager::handleOTAEnd},
        {0x74, 0x74, &SVBLEMouseCommandManager::handleOTACancel},
        {0x81, 0x82, &SVBLEMouseCommandManager::askDeviceInfo},
        {0x83, 0x83, &SVBLEMouseCommandManager::handleLightingMode},
        {0x84, 0x84, &SVBLEMouseCommandManager::handleLightingModeSet},
        {0x85, 0x85, &SVBLEMouseCommandManager::handleLightingBrightness},
        {0x86, 0x86, &SVBLEMouseCommandManager::handleLightingBrightnessSet},
        {0x87, 0x87, &SVBLEMouseCommandManager::handleLightingSpeed},
        {0x88, 0x88, &SVBLEMouseCommandManager::handleLightingSpeedSet},
        {0x89, 0x89, &SVBLEMouseCommandManager::handleLightingColor},
        {0x8A, 0x8A, &SVBLEMouseCommandManager::handleLightingColorSet},
        {0x8B, 0x8B, &SVBLEMouseCommandManager::handleHandedness},
        {0x8C, 0x8C, &SVBLEMouseCommandManager::handleHandednessSet},
        {0x90, 0x90, &SVBLEMouseCommandManager::handlePointerEffect},
        {0x92, 0x93, &SVBLEMouseCommandManager::handlePointerEffect},
        {0x9A, 0x9A, &SVBLEMouseCommandManager::handlePointerVoiceKey},
        {0x9B, 0x9B, &SVBLEMouseCommandManager::handlePointerModeKey},
        {0x9C, 0x9D, &SVBLEMouseCommandManager::handlePointerCommandKey},
    };
    const auto* row = std::find_if(std::begin(rows), std::end(rows),
                                   [&](const FrameRow& r) { return command >= r.from && command <= r.to; });
    return row == std::end(rows) ? nullptr : row;
}

void SVBLEMouseCommandManager::eventTypeConvertDataToHexStr(std::span<const std::uint8_t> data,
                                                            const Completion&) {
    if (!BleFrameReader::isFrame(data)) {
        handleVoiceData(data);
        return;
    }
    const BleFrameReader frame(data, record().deviceType() == 5);
    if (data.size() < kShortestFrame) {
        platform::Log::write("Bluetooth LE: a frame without a command was dropped: " + frame.hex());
        return;
    }
    handleFrame(frame);
}

void SVBLEMouseCommandManager::handleFrame(const BleFrameReader& frame) {
    const std::uint8_t command = frame.command();
    if (command == kAcknowledgement) return;
    sendGetReceiveData();
    if (const auto* row = findFrame(command)) (this->*row->handle)(frame);
}

void SVBLEMouseCommandManager::askDeviceInfo(const BleFrameReader&) {
    sendGetMouseInfoData();
}

void SVBLEMouseCommandManager::handleOTACancel(const BleFrameReader&) {
    post(devicenote::kUpdateOTACancel);
}

void SVBLEMouseCommandManager::handleLightingMode(const BleFrameReader& frame) {
    sendGetLightingEffectsColorData();
    record().setLightingEffectsMode(frame.value());
    post(devicenote::kUpdateLightingEffects);
}
void SVBLEMouseCommandManager::handleLightingModeSet(const BleFrameReader&) {
    sendGetLightingEffectsModeData();
    sendGetLightingEffectsColorData();
}
void SVBLEMouseCommandManager::handleLightingBrightness(const BleFrameReader& frame) {
    record().setLightingEffectsBrightness(frame.value());
    post(devicenote::kUpdateLightingEffects);
}
void SVBLEMouseCommandManager::handleLightingBrightnessSet(const BleFrameReader&) {
    sendGetLightingEffectsBrightnessData();
}
void SVBLEMouseCommandManager::handleLightingSpeed(const BleFrameReader& frame) {
    record().setLightingEffectsSpeed(frame.value());
    post(devicenote::kUpdateLightingEffects);
}
void SVBLEMouseCommandManager::handleLightingSpeedSet(const BleFrameReader&) {
    sendGetLightingEffectsSpeedData();
}
void SVBLEMouseCommandManager::handleLightingColor(const BleFrameReader& frame) {
    record().setLightingEffectsColor(frame.value());
    post(devicenote::kUpdateLightingEffects);
}
void SVBLEMouseCommandManager::handleLightingColorSet(const BleFrameReader&) {
    sendGetLightingEffectsColorData();
}
void SVBLEMouseCommandManager::handleHandedness(const BleFrameReader& frame) {
    record().setMouseLeftOrRightHandBehavior(frame.value());
    post(devicenote::kUpdateMouseLeftOrRightHandBehavior);
}
void SVBLEMouseCommandManager::handleHandednessSet(const BleFrameReader&) {
    sendGetMouseLeftOrRightHandBehavior();
}

void SVBLEMouseCommandManager::handleKey(const BleFrameReader& frame) {
    const auto* key = findKey(frame.command());
    if (!key) return;
    if (store().isSupportKeySetting()) {
        if (const auto code = SVHidCommandManager::fourDKeyCode(key->command)) voice().hidCallbackType(*code);
        return;
    }
    switch (key->off) {
    case KeyOff::none:
        return;
    case KeyOff::down:
        keyDown(key->typingCode, key->translateCode);
        return;
    case KeyOff::up:
        keyUp(key->typingCode, key->translateCode);
        return;
    case KeyOff::toggle:
        keyToggle();
        return;
    case KeyOff::modeSwitch:
        modeSwitch();
        return;
    }
}

void SVBLEMouseCommandManager::keyDown(std::int64_t typingCode, std::int64_t translateCode) {
    sendOpenMicData();
    pressType_ = voice().isTranslate() ? translateCode : typingCode;
}

void SVBLEMouseCommandManager::keyUp(std::int64_t typingCode, std::int64_t translateCode) {
    sendCloseMicData();
    pressType_ = voice().isTranslate() ? translateCode : typingCode;
}

void SVBLEMouseCommandManager::keyToggle() {
    voice().hadStart() ? keyUp(34, 38) : keyDown(33, 37);
}

void SVBLEMouseCommandManager::modeSwitch() {
    // Switching while a typing or translation recognition runs would leave it with the wrong result.
    const std::int64_t running = voice().pressType();
    if (running == 33 || running == 37) return;
    HIDDevice::sharedManager().toggleTranslateMode();
}

void SVBLEMouseCommandManager::handlePointerEffect(const BleFrameReader& frame) {
    SVHidCommandManager::pointerEffectKey(frame.command());
}

void SVBLEMouseCommandManager::handlePointerVoiceKey(const BleFrameReader&) {
    const std::int64_t mode = SVLaserPenManager::sharedInstance().vioceMode();
    const bool running = voice().hadStart();
    const std::int64_t code = mode == 1                ? (running ? 34 : 33)
                              : mode == 2 || mode == 3 ? (running ? 38 : 37)
                                                       : 0;
    running ? sendCloseMicData() : sendOpenMicData();
    pressType_ = code;
    voice().hidCallbackType(code);
}

void SVBLEMouseCommandManager::handlePointerModeKey(const BleFrameReader&) {
    HIDDevice::sharedManager().stepPointerVoiceMode();
}

void SVBLEMouseCommandManager::handlePointerCommandKey(const BleFrameReader& frame) {
    const bool down = frame.command() == 0x9C;
    down ? sendOpenMicData() : sendCloseMicData();
    pressType_ = down ? 35 : 36;
    voice().hidCallbackType(pressType_);
}
