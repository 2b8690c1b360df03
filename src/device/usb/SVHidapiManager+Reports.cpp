// The hidapi link's report decoding, press-number conversion, hot keys and the set-up after the first
// report.
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "device/DeviceState.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/HidFrameReader.h"
#include "device/usb/ReceiverHotKeys.h"
#include "device/usb/SVHidCommandManager.h"
#include "device/usb/SVHidapiManager.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/input/MacKeySpace.h"
#include "pointer/SVLaserPenManager.h"
#include "voice/SVAudioMonitorService.h"

#include <algorithm>

namespace {

using devicestate::post;
using devicestate::record;
using devicestate::store;

constexpr std::size_t kCustomFrameBytes = 64;
constexpr std::uint16_t kPointerVid = 0x3151, kPointerPid = 0x23AB;

// Key numbers 66 to 75 of the presentation receiver, in order.
constexpr std::int64_t kPointerKeys[] = {64, 69, 70, 0, 0, 32, 39, 40, 37, 38};
constexpr std::uint8_t kFirstPointerKey = 66;

struct SensorRow {
    std::uint16_t id;
    std::uint64_t icType;
};
constexpr SensorRow kSensorRows[] = {{0x3212, 1}, {0x3205, 2}, {0x3065, 4}, {0x3066, 5}};

// Key numbers of a key-setting receiver (not a pointer) on this link; every other number gives 0.
struct KeyRow {
    std::int64_t number, code;
};
constexpr KeyRow kKeySettingRows[] = {{49, 57}, {50, 58}, {51, 51}, {53, 55},
                                      {55, 53}, {56, 54}, {64, 52}, {65, 56}};

struct HotKeyRow {
    const char* defaultsKey;
    std::uint16_t defaultKey;
    std::int64_t idleNumber, runningNumber;
};
struct HotKeyReceiver {
    std::uint16_t vid, pid;
    std::vector<HotKeyRow> keys;
};
const HotKeyReceiver kHotKeyReceivers[] = {
    {0x13BA,
     0x12AB,
     {{"WordShortcutKey", platform::mackey::F1, 51, 52},
      {"ChangeModeShortcutKey", platform::mackey::F2, 64, 64}}},
    {0x13CA,
     0x12AC,
     {{"WordShortcutKey", platform::mackey::F1, 51, 52},
      {"TranslateShortcutKey", platform::mackey::F2, 53, 54},
      {"SearchShortcutKey", platform::mackey::F3, 49, 50}}},
};

} // namespace

void SVHidapiManager::getDeivceInfoWithBuf(std::span<const std::uint8_t> buf, int res) {
    const std::size_t count = res > 0 ? std::min(static_cast<std::size_t>(res), buf.size()) : 0;
    if (store().isSupportKeySetting()) {
        if (count > 0) handleMouseCustomDataWithBuf(buf);
        return;
    }
    const auto report = buf.first(count);
    const auto& receiver = HIDDevice::sharedManager();
    if (store().chipPlan() != 2)
        decodeStatus(report);
    else if (receiver.currentVid() == kPointerVid && receiver.currentPid() == kPointerPid)
        decodePointerStatus(report);
    else
        decodePlan2Status(report);
}

void SVHidapiManager::handleMouseCustomDataWithBuf(std::span<const std::uint8_t> buf) {
    SVHidCommandManager::sharedInstance().eventTypeConvertDataToHexStr(
        buf.first(std::min(buf.size(), kCustomFrameBytes)), nullptr);
}

// Bytes 1 to 6 of a status report, as far as the report goes; the poll loop reads the keys in 7 and 8.
void SVHidapiManager::decodeStatus(std::span<const std::uint8_t> bytes) {
    const HidFrameReader report(bytes);
    auto& item = record();
    const std::size_t size = report.size();
    if (size > 1) store().setMouseIsConnect(report.decimalAt(1) == 1);
    if (size > 2) item.setPowerPercent(static_cast<double>(report.decimalAt(2)));
    if (size > 3) item.setDeviceType(static_cast<std::uint64_t>(report.decimalAt(3)));
    if (size > 4) {
        item.setIcType(report.at(4) & 0x0F);
        item.setMouseType(report.at(4) >> 4);
        store().setMouseDpiArrayWithType(item.icType());
    }
    if (size > 5) item.setDpi(report.at(5));
    if (size > 6) item.setLed(report.decimalAt(6));
}

void SVHidapiManager::decodePointerStatus(std::span<const std::uint8_t> bytes) {
    const HidFrameReader report(bytes);
    record().setDeviceType(2);
    if (report.size() <= 2) return;
    const std::uint8_t value = report.at(2);
    const bool known = value >= kFirstPointerKey && value < kFirstPointerKey + std::size(kPointerKeys);
    pressStep(known ? kPointerKeys[value - kFirstPointerKey] : 0, false, value);
}

void SVHidapiManager::decodePlan2Status(std::span<const std::uint8_t> bytes) {
    const HidFrameReader report(bytes);
    auto& item = record();
    const std::size_t size = report.size();
    if (size > 2 && !pressStep(report.at(2), true, report.at(2))) return;
    if (size > 3) item.setDpi(static_cast<std::int64_t>(report.at(3)) - 1);
    if (size > 4) item.setPowerPercent(static_cast<double>(report.decimalAt(4)));
    if (size > 6) {
        const std::uint16_t id = report.be16(5);
        std::uint64_t icType = 2;
        for (const auto& row : kSensorRows)
            if (row.id == id) icType = row.icType;
        item.setIcType(icType);
    }
    if (size > 7) {
        item.setMouseType(report.at(7));
        store().setMouseDpiArrayWithType(item.icType());
        firstReport();
    }
}

std::int64_t SVHidapiManager::convertPressTypeWithNum(std::int64_t num) {
    if (record().deviceType() != 2 && store().isSupportKeySetting()) {
        const auto* row = std::find_if(std::begin(kKeySettingRows), std::end(kKeySettingRows),
                                       [num](const KeyRow& key) { return key.number == num; });
        return row == std::end(kKeySettingRows) ? 0 : row->code;
    }
    return keys_.convert(num, pressType_);
}

void SVHidapiManager::registerHotKey() {
    const auto& link = HIDDevice::sharedManager();
    const auto* receiver = std::find_if(
        std::begin(kHotKeyReceivers), std::end(kHotKeyReceivers), [&link](const HotKeyReceiver& row) {
            return row.vid == link.currentVid() && row.pid == link.currentPid();
        });
    if (receiver == std::end(kHotKeyReceivers)) return;
    record().setDeviceType(3);
    auto& context = platform::Context::current();
    unbindHotKeys();
    if (!context.hasService<platform::GlobalHotKeys>()) {
        platform::Log::write("no global hot keys are installed; the receiver's F keys do nothing");
        return;
    }
    auto& hotKeys = context.service<platform::GlobalHotKeys>();
    for (const auto& row : receiver->keys) {
        const auto [key, flags] = storedReceiverShortcut(row.defaultsKey, row.defaultKey);
        const HotKeyRow* bound = &row;
        const auto id = hotKeys.registerHotKey(key, flags, [this, bound] {
            const bool running = SVAudioMonitorService::sharedInstance().hadStart();
            pressType_ = convertPressTypeWithNum(running ? bound->runningNumber : bound->idleNumber);
            report(pressType_);
        });
        if (id) hotKeys_.push_back(id);
    }
}

void SVHidapiManager::unbindHotKeys() {
    unregisterReceiverHotKeys(hotKeys_);
}

void SVHidapiManager::sendConfigurationRequest() {
    auto& monitor = SVAudioMonitorService::sharedInstance();
    const auto kind = record().deviceType();
    if (monitor.isResetKey()) {
        monitor.setIsResetKey(false);
        if (kind == 1) hidRequestResetKeyCmdCallback(nullptr);
        if (kind == 2) {
            SVLaserPenManager::sharedInstance().dismissEffect();
            hidRequestLaserPenResetKeyStatusCallback(nullptr);
        }
    }
    if (kind == 2) {
        hidRequestLaserPenDPI(30, nullptr);
        hidRequestLaserPenMotor(3, nullptr);
    }
}
