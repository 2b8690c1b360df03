// Device key events: the key bytes of every frame family turned into press codes for the voice subsystem,
// and the presentation pointer's keys.
#include "device/DeviceState.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/HidFrameReader.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Context.h"
#include "pointer/SVLaserPenManager.h"
#include "voice/SVAudioMonitorService.h"

#include <algorithm>
#include <optional>

namespace {

// The press code of each device key byte: key 3 + (code − 51) div 4, press kind (code − 51) mod 4 + 1.
// Chip plan 4 knows keys 3 and 4 only, and the 4D family has no key 7.
struct DeviceKeyRow {
    std::uint8_t byte;
    std::int64_t code;
};
constexpr DeviceKeyRow kDeviceKeys[] = {
    {0x33, 51}, {0x40, 52}, {0x37, 53}, {0x38, 54}, {0x35, 55}, {0x41, 56}, {0x31, 57},
    {0x32, 58}, {0x42, 59}, {0x43, 60}, {0x44, 61}, {0x45, 62}, {0x46, 63}, {0x47, 64},
    {0x48, 65}, {0x49, 66}, {0x50, 67}, {0x51, 68}, {0x52, 69}, {0x53, 70},
};
constexpr std::int64_t kLastKey4Code = 58;
constexpr std::int64_t kLastKey6Code = 66;

// Chip plan 4 hands its key codes on after this long, once the acknowledgement went out.
constexpr double kPlan4KeyDelay = 0.1;

std::optional<std::int64_t> deviceKeyCode(std::uint8_t byte, std::int64_t lastCode) {
    const auto* row = std::find_if(std::begin(kDeviceKeys), std::end(kDeviceKeys),
                                   [&](const DeviceKeyRow& r) { return r.byte == byte; });
    if (row == std::end(kDeviceKeys) || row->code > lastCode) return std::nullopt;
    return row->code;
}

SVAudioMonitorService& voice() {
    return SVAudioMonitorService::sharedInstance();
}

} // namespace

void SVHidCommandManager::handleTelinkKey(std::uint8_t command) {
    if (const auto code = deviceKeyCode(command, INT64_MAX)) voice().hidCallbackType(*code);
}

void SVHidCommandManager::handlePlan4Key(const HidFrameReader& frame) {
    if (!frame.require(3, "a key event")) return;
    const auto code = deviceKeyCode(frame.at(2), kLastKey4Code);
    if (!code) return;
    sendGetReceiveData();
    // The code is looked up again when it runs: this manager may be gone by then.
    platform::Context::current().runLoop().after(kPlan4KeyDelay,
                                                 [code = *code] { voice().hidCallbackType(code); });
}

std::optional<std::int64_t> SVHidCommandManager::fourDKeyCode(std::uint8_t command) {
    return deviceKeyCode(command, kLastKey6Code);
}

void SVHidCommandManager::handleFourDKey(std::uint8_t command) {
    const auto code = fourDKeyCode(command);
    if (!code) return;
    if (command == 0x33) pressType_ = 51;
    voice().hidCallbackType(*code);
}

void SVHidCommandManager::handlePointerEffect(const HidFrameReader& frame) {
    pointerEffectKey(frame.at(fourDCommandOffset()));
}

void SVHidCommandManager::pointerEffectKey(std::uint8_t command) {
    auto& pointer = SVLaserPenManager::sharedInstance();
    if (command == 0x90) {
        pointer.changeLaserPenStatus(false);
    } else if (pointer.hasShowEffecf()) {
        pointer.dismissEffect();
    } else if (command == 0x92) {
        pointer.showLaserPenEffect();
    }
}

void SVHidCommandManager::handlePointerVoiceKey(const HidFrameReader&) {
    const std::int64_t mode = SVLaserPenManager::sharedInstance().vioceMode();
    const bool typing = mode == 1;
    if (voice().hadStart()) {
        sendCloseMicData();
        pressType_ = typing ? 34 : 38;
    } else {
        sendOpenMicData();
        pressType_ = typing ? 33 : 37;
    }
    voice().hidCallbackType(pressType_);
}

void SVHidCommandManager::handlePointerModeKey(const HidFrameReader&) {
    HIDDevice::sharedManager().stepPointerVoiceMode();
}

void SVHidCommandManager::handlePointerCommandKey(const HidFrameReader& frame) {
    const bool down = frame.at(fourDCommandOffset()) == 0x9C;
    down ? sendOpenMicData() : sendCloseMicData();
    pressType_ = down ? 35 : 36;
    voice().hidCallbackType(pressType_);
}
