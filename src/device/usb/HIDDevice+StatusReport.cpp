// The receiver's input reports: the prefix filter, the status decoder of receivers without key setting,
// the press step of their key numbers and the keyboard-style receivers' hot keys.
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "device/DeviceState.h"
#include "device/SVMouseCommandManager.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/HidFrameReader.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/input/MacKeySpace.h"
#include "platform/input/Shortcut.h"
#include "platform/input/ShortcutBinder.h"
#include "pointer/SVLaserPenManager.h"
#include "voice/SVAudioMonitorService.h"

#include <algorithm>

namespace {

using devicestate::post;
using devicestate::record;
using devicestate::store;

// First bytes of the reports the receivers send; any other report is not ours.
constexpr std::uint8_t kReportIds[] = {0x0D, 0x0F, 0x4D, 0x0C, 0x1B, 0xA5, 0xA6};
// The pointer receiver of chip plan 2 reports its keys in byte 2 through its own key table.
constexpr std::uint16_t kPointerVid = 0x3151, kPointerPid = 0x23AB;

SVAudioMonitorService& voice() {
    return SVAudioMonitorService::sharedInstance();
}

// The DPI byte of sensor type 1, by step; other bytes are kept as they are.
std::int64_t sensorOneDpiStep(std::uint8_t byte) {
    static constexpr std::uint8_t bytes[] = {0x20, 0x2A, 0x30, 0x36, 0x3F};
    const auto it = std::find(std::begin(bytes), std::end(bytes), byte);
    return it == std::end(bytes) ? byte : it - std::begin(bytes);
}

// The sensor type of a chip-plan-2 receiver by its sensor id; unknown ids count as type 2.
struct SensorRow {
    std::uint16_t id;
    std::uint64_t icType;
};
constexpr SensorRow kSensorRows[] = {{0x3212, 1}, {0x3205, 2}, {0x3065, 4}, {0x3066, 5}, {0x8650, 6}};

// Key numbers of the 3151:23AB pointer receiver (byte 2) as the pointer key numbers of the press step.
struct PointerKeyRow {
    std::uint8_t byte;
    std::int64_t number;
};
constexpr PointerKeyRow kPointerKeyRows[] = {{0x42, 64}, {0x45, 69}, {0x46, 70}, {0x47, 32}, {0x48, 39},
                                             {0x49, 40}, {0x4A, 37}, {0x4B, 38}, {0x4C, 69}};
constexpr std::uint8_t kClearAndShowKey = 0x4C;

// The hot keys of the keyboard-style receivers. On the chip plans that take microphone commands a key opens
// or closes the microphone and hands its code; elsewhere its key number goes through the press codes.
struct HotKeyRow {
    const char* defaultsKey;
    std::uint16_t defaultKey;
    std::int64_t idleNumber, runningNumber;
    bool microphoneOnPlan6;
    std::int64_t openCode, closeCode, translateOpenCode, translateCloseCode;
};
constexpr HotKeyRow kHotKeyRows[] = {
    {"WordShortcutKey", platform::mackey::F1, 51, 52, true, 33, 34, 37, 38},
    {"TranslateShortcutKey", platform::mackey::F2, 53, 54, false, 37, 38, 37, 38},
    {"SearchShortcutKey", platform::mackey::F3, 49, 50, false, 35, 36, 35, 36},
};
// Receivers that reach the voice functions through the hot keys, and the chip plan each one speaks.
struct KeyboardReceiverRow {
    std::uint16_t vid, pid;
    std::int64_t chipPlan; // 0: the one the open chose
};
constexpr KeyboardReceiverRow kKeyboardReceivers[] = {
    {0x13CA, 0x12AC, 0}, {0x13BA, 0x12AB, 0}, {0x3151, 0x20AB, 2}, {0x248A, 0x64AB, 6}};

void pressHotKey(HIDDevice& link, const HotKeyRow& row) {
    auto& user = store();
    auto& monitor = voice();
    const auto plan = user.chipPlan();
    if (plan != 2 && !(plan == 6 && row.microphoneOnPlan6)) {
        const auto code =
            link.convertPressTypeWithNum(monitor.hadStart() ? row.runningNumber : row.idleNumber);
        link.setPressType(code);
        monitor.hidCallbackType(code);
        return;
    }
    // Without the device serial the server gave, the device's voice is not ours to start.
    if (!user.sno() || user.sno()->empty()) return;
    auto& facade = SVMouseCommandManager::sharedInstance();
    const bool translate = monitor.isTranslate();
    if (monitor.hadStart()) {
        facade.sendCloseMicData();
        monitor.hidCallbackType(translate ? row.translateCloseCode : row.closeCode);
    } else {
        facade.sendOpenMicData();
        monitor.hidCallbackType(translate ? row.translateOpenCode : row.openCode);
    }
}

} // namespace

const HIDDevice::StatusRow HIDDevice::kStatusRows[] = {
    {1, &HIDDevice::statusConnection}, {2, &HIDDevice::statusBattery},
    {3, &HIDDevice::statusKind},       {4, &HIDDevice::statusSensorAndModel},
    {5, &HIDDevice::statusDpi},        {6, &HIDDevice::statusLed},
    {7, &HIDDevice::statusKey},        {8, &HIDDevice::statusPointerAndFirstReport},
};

const HIDDevice::StatusRow HIDDevice::kPlan2StatusRows[] = {
    {2, &HIDDevice::statusKey},
    {3, &HIDDevice::statusPlan2Dpi},
    {4, &HIDDevice::statusBattery},
    {6, &HIDDevice::statusPlan2Sensor},
    {7, &HIDDevice::statusPlan2ModelAndFirstReport},
};

void HIDDevice::usbhidDidRecvData(std::span<const std::uint8_t> report) {
    if (report.empty() ||
        std::find(std::begin(kReportIds), std::end(kReportIds), report[0]) == std::end(kReportIds))
        return;
    getDeivceInfoWithBuf(report);
}

void HIDDevice::getDeivceInfoWithBuf(std::span<const std::uint8_t> report) {
    if (store().isSupportKeySetting()) {
        handleMouseCustomDataWithBuf(report);
        return;
    }
    const HidFrameReader reader(report);
    if (store().chipPlan() == 2 && currentVid_ == kPointerVid && currentPid_ == kPointerPid) {
        decodePointerReceiverStatus(reader);
        return;
    }
    const auto rows = store().chipPlan() == 2 ? std::span<const StatusRow>(kPlan2StatusRows)
                                              : std::span<const StatusRow>(kStatusRows);
    // Bytes in index order, each seeing what the earlier ones set; bytes past the report do not exist.
    for (const auto& row : rows)
        if (row.index >= reader.size() || !(this->*row.handle)(reader, row.index)) return;
}

void HIDDevice::handleMouseCustomDataWithBuf(std::span<const std::uint8_t> report) {
    SVHidCommandManager::sharedInstance().eventTypeConvertDataToHexStr(report, nullptr);
}

bool HIDDevice::statusConnection(const HidFrameReader& report, std::size_t index) {
    const bool connected = report.decimalAt(index) == 1;
    if (connected == store().mouseIsConnect()) return true;
    store().setMouseIsConnect(connected);
    post(devicenote::kUSBInsert);
    return true;
}

bool HIDDevice::statusBattery(const HidFrameReader& report, std::size_t index) {
    record().setPowerPercent(static_cast<double>(report.decimalAt(index)));
    return true;
}

bool HIDDevice::statusKind(const HidFrameReader& report, std::size_t index) {
    record().setDeviceType(static_cast<std::uint64_t>(report.decimalAt(index)));
    return true;
}

bool HIDDevice::statusSensorAndModel(const HidFrameReader& report, std::size_t index) {
    const std::uint8_t byte = report.at(index);
    const std::uint64_t low = byte & 0x0F, high = byte >> 4;
    const std::uint64_t icType = low == 1 ? 2 : low == 2 ? 1 : low;
    record().setIcType(icType);
    // The high digit counts models from 1; a 0 there names none, which reads as model 0.
    record().setMouseType(high == 0 ? 0 : high - 1);
    store().setMouseDpiArrayWithType(icType);
    return true;
}

bool HIDDevice::statusDpi(const HidFrameReader& report, std::size_t index) {
    const std::uint8_t byte = report.at(index);
    record().setDpi(record().icType() == 1 ? sensorOneDpiStep(byte) : byte);
    return true;
}

bool HIDDevice::statusLed(const HidFrameReader& report, std::size_t index) {
    record().setLed(report.decimalAt(index));
    return true;
}

bool HIDDevice::statusKey(const HidFrameReader& report, std::size_t index) {
    return pressStep(report.at(index));
}

bool HIDDevice::statusPointerAndFirstReport(const HidFrameReader& report, std::size_t index) {
    const std::uint8_t byte = report.at(index);
    auto& pointer = SVLaserPenManager::sharedInstance();
    if (byte == 2 || byte == 4) pointer.clearDraw();
    auto& user = store();
    if (user.isNeedMouseInfo()) return true;
    user.setIsNeedMouseInfo(true);
    post(devicenote::kHadUSBInfo);
    auto& item = record();
    if (item.deviceType() == 2) pointer.dismissEffect();
    // Mice of one batch report DPI step 4 for their sensor type 5 and need step 3 set.
    if (item.sn().find("2020050100008") != std::string::npos && item.dpi() == 4) {
        item.setIcType(5);
        user.setMouseDpiArrayWithType(5);
        SVMouseCommandManager::sharedInstance().sendSetDpiData(3);
        post(devicenote::kHadUSBInfo);
    }
    return true;
}

bool HIDDevice::statusPlan2Dpi(const HidFrameReader& report, std::size_t index) {
    record().setDpi(report.at(index));
    return true;
}

bool HIDDevice::statusPlan2Sensor(const HidFrameReader& report, std::size_t index) {
    const std::uint16_t id = report.be16(index - 1);
    std::uint64_t icType = 2;
    for (const auto& row : kSensorRows)
        if (row.id == id) icType = row.icType;
    record().setIcType(icType);
    return true;
}

bool HIDDevice::statusPlan2ModelAndFirstReport(const HidFrameReader& report, std::size_t index) {
    auto& user = store();
    record().setMouseType(report.at(index));
    user.setMouseDpiArrayWithType(record().icType());
    if (user.isNeedMouseInfo()) return true;
    user.setMouseIsConnect(true);
    post(devicenote::kUSBInsert);
    user.setIsNeedMouseInfo(true);
    post(devicenote::kHadUSBInfo);
    return true;
}

void HIDDevice::decodePointerReceiverStatus(const HidFrameReader& report) {
    record().setDeviceType(2);
    if (report.size() <= 2) return;
    const std::uint8_t byte = report.at(2);
    std::int64_t number = 0;
    for (const auto& row : kPointerKeyRows)
        if (row.byte == byte) number = row.number;
    if (byte == kClearAndShowKey) SVLaserPenManager::sharedInstance().clearDraw();
    pressStep(number);
}

bool HIDDevice::pressStep(std::int64_t number) {
    const std::int64_t code = convertPressTypeWithNum(number);
    if (code == 0 || code == pressType_) return true;
    // The report is left there.
    if (ReceiverKeyNumbers::cutsRecognition(pressType_, code)) return false;
    pressType_ = code;
    voice().hidCallbackType(code);
    return true;
}

std::int64_t HIDDevice::convertPressTypeWithNum(std::int64_t num) {
    return keys_.convert(num, pressType_);
}

void HIDDevice::stepPointerVoiceMode() {
    keys_.stepPointerVoiceMode();
}

void HIDDevice::toggleTranslateMode() {
    keys_.toggleTranslateMode();
}

void HIDDevice::startVolumeTime() {
    keys_.startVolumeTime();
}

void HIDDevice::invalidateTimer() {
    keys_.invalidateTimer();
}

void HIDDevice::changeSystemVolume() {
    keys_.changeSystemVolume();
}

void HIDDevice::registerHotKey() {
    const auto* receiver = std::find_if(
        std::begin(kKeyboardReceivers), std::end(kKeyboardReceivers),
        [this](const KeyboardReceiverRow& row) { return row.vid == currentVid_ && row.pid == currentPid_; });
    if (receiver == std::end(kKeyboardReceivers)) return;
    auto& user = store();
    record().setDeviceType(3);
    if (receiver->chipPlan) {
        platform::Log::write("语音助手接收器");
        user.setChipPlan(receiver->chipPlan);
        user.setIsSupportKeySetting(true);
    }
    auto& context = platform::Context::current();
    unbindHotKeys();
    if (context.hasService<platform::GlobalHotKeys>()) {
        // Through the shortcut binder, so a chord recorded in the settings takes this key's place at once.
        auto& binder = platform::ShortcutBinder::sharedBinder();
        for (const auto& row : kHotKeyRows) {
            const HotKeyRow* bound = &row;
            binder.bindShortcutWithDefaultsKey(row.defaultsKey,
                                               [this, bound] { pressHotKey(*this, *bound); });
        }
    } else {
        platform::Log::write("no global hot keys are installed; F1 to F3 of the receiver do nothing");
    }
    user.setMouseIsConnect(true);
    post(devicenote::kUSBInsert);
    user.setIsNeedMouseInfo(true);
    post(devicenote::kHadUSBInfo);
}

void HIDDevice::unbindHotKeys() {
    auto& binder = platform::ShortcutBinder::sharedBinder();
    for (const auto& row : kHotKeyRows)
        binder.breakBindingWithDefaultsKey(row.defaultsKey);
}

void HIDDevice::registerHotKeyDefaults() {
    nlohmann::json defaults = nlohmann::json::object();
    for (const auto& row : kHotKeyRows)
        defaults[row.defaultsKey] = platform::Shortcut{row.defaultKey, 0}.toJson();
    platform::ShortcutBinder::sharedBinder().registerDefaultShortcuts(defaults);
}
