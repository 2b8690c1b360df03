// The device-information replies of every chip family: the serial number, identity, sensor, DPI step,
// battery, model code and firmware version go into the device record and the store, the change is
// announced, and some models are asked for more.
#include "General/QZKit/NSString+QZ.h"
#include "core/SVLanguageManager.h"
#include "core/SVMouseInfoItem.h"
#include "core/SVUserInfoData.h"
#include "device/DeviceNotifications.h"
#include "device/DeviceState.h"
#include "device/SVMouseCommandManager.h"
#include "device/usb/FourDDeviceInfo.h"
#include "device/usb/HIDDevice.h"
#include "device/usb/HidFrameReader.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/TextNumber.h"
#include "voice/SVAudioMonitorService.h"

#include <algorithm>
#include <cctype>

namespace {

using devicestate::post;
using devicestate::record;
using devicestate::store;

constexpr double kFirmwareRequestDelay = 0.2;

bool recognitionRuns() {
    return SVAudioMonitorService::sharedInstance().hadStart();
}

std::string upper(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
    return text;
}
std::string hexByte(std::uint8_t byte) {
    return NSStringQZ::convertDataToHexStr(std::span<const std::uint8_t>(&byte, 1));
}
// The firmware number: the version text's leading decimal digits, so "1b" is 1.
std::int64_t firmwareNumber(const std::string& version) {
    return platform::integerValue(version);
}

// Receivers on chip plan 6 whose audio rate the app corrects after a device-information reply.
struct AudioRateRow {
    std::int64_t fromFirmware, toFirmware;
    std::uint16_t productId; // 0: any receiver
    bool sixteenKilohertz;   // the rate the reply reports
    std::int64_t setTo;
};
constexpr AudioRateRow kAudioRateRows[] = {
    {11, 11, 0x61AB, true, 0},
    {11, 11, 0x60AB, false, 1},
    {12, 21, 0, false, 1},
};

constexpr std::uint64_t kClockModel = 18;

void closeMicrophoneUnlessRecording() {
    if (record().mic() != 0 && !recognitionRuns()) SVMouseCommandManager::sharedInstance().sendCloseMicData();
}

} // namespace

void SVHidCommandManager::handleTelinkDeviceInfo(const HidFrameReader& frame) {
    const bool plan6 = chipPlan() == 6;
    if (!frame.require(plan6 ? 22 : 21, "a device-information reply")) return;
    auto& user = store();
    auto& item = record();
    std::string serial = upper(frame.text(4, 2) + NSStringQZ::convertDataToHexStr(frame.range(6, 8)));
    const std::uint8_t flags = frame.at(14);
    const bool sixteenKilohertz = flags & 0x04;
    item.setMic(flags & 0x01);
    item.setLed((flags >> 1) & 0x01);
    user.setSamplingRate(sixteenKilohertz ? 1 : 0);
    item.setIcType(frame.at(15));
    user.setMouseDpiArrayWithType(frame.at(15));
    item.setDpi(static_cast<std::int64_t>(frame.at(16)) - 1);

    std::uint64_t model = 0;
    std::string firmware;
    // Chip plan 6 has a short layout that ends at byte 21 with the end marker.
    if (plan6 && frame.at(21) == 0x4C) {
        user.setProductType((flags >> 3) & 0x01);
        model = frame.be16(17);
        item.setPowerPercent(frame.at(19));
        firmware = hexByte(frame.at(20));
    } else {
        user.setProductType(0);
        model = frame.at(17);
        item.setPowerPercent(frame.at(18));
        firmware = hexByte(frame.at(19));
        if (!plan6 || firmwareNumber(firmware) >= 27) model += 256u * frame.at(20);
    }
    item.setFirmwareVersion(firmware);
    if (plan6) {
        // A batch of mice left the factory with the model code of another.
        if (serial.starts_with("SV20231206") && model == 193) model = 14;
        correctAudioRate(sixteenKilohertz);
    }
    user.setProductCode(std::to_string(model));
    if (serial != item.sn() || model != item.mouseType()) {
        item.setSn(serial);
        item.setMouseType(model);
        if (plan6) {
            SVLanguageManager::sharedInstance().shouldRefreshData();
            post(devicenote::kUpdateTitle);
        }
        post(devicenote::kHadUSBInfo);
    }
    finishTelinkDeviceInfo(serial, model);
    if (plan6 && model == kClockModel) sendTelinkLaserPenCurrentTimeData();
}

void SVHidCommandManager::finishTelinkDeviceInfo(const std::string& serial, std::uint64_t model) {
    auto& item = record();
    post(devicenote::kUpdateDPIItem);
    post(devicenote::kUpdateFirmwareVersion);
    platform::Log::write("鼠标信息：sn=" + serial + "，光电类型=" + std::to_string(item.icType()) +
                         "，mouseType=" + std::to_string(model) + "，firmwareVersion=" +
                         item.firmwareVersion() + "，productCode=" + store().productCode());
    closeMicrophoneUnlessRecording();
}

void SVHidCommandManager::correctAudioRate(bool sixteenKilohertz) {
    if (recognitionRuns()) return;
    const auto firmware = firmwareNumber(record().firmwareVersion());
    auto& link = HIDDevice::sharedManager();
    for (const auto& row : kAudioRateRows) {
        if (firmware < row.fromFirmware || firmware > row.toFirmware) continue;
        if (row.productId && (link.currentVid() != 0x248A || link.currentPid() != row.productId)) continue;
        if (row.sixteenKilohertz != sixteenKilohertz) continue;
        sendSetTelinkBurnerInfozAudio_reat(row.setTo);
        return;
    }
}

void SVHidCommandManager::handlePlan4DeviceInfo(const HidFrameReader& frame) {
    if (!frame.require(8, "a device-information reply")) return;
    auto& item = record();
    item.setPowerPercent(frame.at(3));
    item.setMouseType(frame.at(4));
    store().setProductCode(std::to_string(frame.at(4)));
    item.setIcType(frame.at(6));
    item.setDpi(frame.at(7));
    sendGetMouseSN();
    // The receiver takes one question at a time; the firmware version is asked once the serial is out.
    firmwareRequest_.once(platform::Context::current().runLoop(), kFirmwareRequestDelay,
                          [this] { sendGetDeviceFireware(); });
    post(devicenote::kHadUSBInfo);
    post(devicenote::kHadElectricInfo);
}

void SVHidCommandManager::handlePlan4Serial(const HidFrameReader& frame) {
    if (!frame.require(9, "a serial-number reply")) return;
    const auto serial = upper(NSStringQZ::convertDataToHexStr(frame.range(3, 6)));
    if (serial == record().sn()) return;
    record().setSn(serial);
    post(devicenote::kHadUSBInfo);
}

void SVHidCommandManager::handlePlan4Firmware(const HidFrameReader& frame) {
    if (!frame.require(21, "a firmware-version reply")) return;
    const auto firmware = frame.text(3, 18);
    if (firmware == record().firmwareVersion()) return;
    record().setFirmwareVersion(firmware);
    post(devicenote::kHadUSBInfo);
}

void SVHidCommandManager::handleFourDDeviceInfo(const HidFrameReader& frame) {
    const auto kind = record().deviceType();
    // The payload runs from the byte after the status to the byte before the last; the Bluetooth 5.2
    // mouse's starts at its status byte and runs to the end.
    std::span<const std::uint8_t> payload;
    if (kind == 5)
        payload = frame.from(3);
    else if (frame.size() > 6)
        payload = frame.range(5, frame.size() - 6);
    const HidFrameReader reply(payload);
    const bool accepted = kind == 3   ? fourDKeyboardInfo(reply)
                          : kind == 5 ? fourDBluetoothInfo(reply)
                                      : fourDMouseInfo(reply);
    if (accepted) sendClosePopUpWebSiteData();
}

bool SVHidCommandManager::fourDMouseInfo(const HidFrameReader& reply) {
    if (!reply.require(FourDDeviceInfo::kMousePayload, "a device-information reply")) return false;
    const std::uint64_t model = FourDDeviceInfo::readMouse(reply);
    if (FourDDeviceInfo::hasLighting(model)) {
        sendGetLightingEffectsModeData();
        sendGetLightingEffectsBrightnessData();
        sendGetLightingEffectsSpeedData();
        sendGetLightingEffectsColorData();
        sendGetMouseLeftOrRightHandBehavior();
    }
    sendGetDongleInfo();
    closeMicrophoneUnlessRecording();
    post(devicenote::kHadUSBInfo);
    post(devicenote::kHadElectricInfo);
    return true;
}

bool SVHidCommandManager::fourDKeyboardInfo(const HidFrameReader& reply) {
    if (!reply.require(37, "a device-information reply")) return false;
    auto& item = record();
    item.setSn(FourDDeviceInfo::serialOrEmpty(reply.text(0, 30)));
    item.setMouseType(reply.at(30));
    store().setProductCode(std::to_string(reply.at(30)));
    item.setFirmwareVersion(reply.text(31, 6));
    post(devicenote::kHadUSBInfo);
    return true;
}

bool SVHidCommandManager::fourDBluetoothInfo(const HidFrameReader& reply) {
    if (!reply.require(FourDDeviceInfo::kBluetoothPayload, "a device-information reply")) return false;
    FourDDeviceInfo::readBluetooth(reply);
    post(devicenote::kHadUSBInfo);
    post(devicenote::kHadElectricInfo);
    return true;
}
