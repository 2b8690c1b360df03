#include "device/ble/SVBLECommandManager.h"

#include "General/QZKit/NSString+QZ.h"
#include "General/QZKit/QZDateFormatter.h"
#include "General/QZKit/QZUTF16.h"
#include "device/ble/SVBLEManager.h"
#include "platform/foundation/Context.h"

#include <algorithm>

namespace {

using Bytes = SVBLECommandManager::Bytes;

constexpr std::uint8_t kGroupA = 0x05;
constexpr std::uint8_t kGroupB = 0x13;
constexpr std::uint8_t kSecond = 0x12;
constexpr std::uint8_t kTrailerA = 0x21;
constexpr std::uint8_t kTrailerB = 0x28;
constexpr double kAuthInterval = 5.0;
constexpr std::int64_t kAuthTries = 5;
constexpr double kDeviceInfoDelay = 0.04;
constexpr double kMacDelay = 0.1;

std::uint8_t low8(std::int64_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}

// A frame whose check byte is the low 8 bits of CMD + LEN + the data bytes.
Bytes textFrame(bool groupA, std::uint8_t command, const Bytes& data) {
    const auto length = low8(static_cast<std::int64_t>(data.size()) + 1);
    Bytes frame{groupA ? kGroupA : kGroupB, kSecond, command, length};
    frame.insert(frame.end(), data.begin(), data.end());
    std::uint32_t check = command + length;
    for (std::uint8_t byte : data)
        check += byte;
    frame.push_back(low8(check));
    frame.push_back(groupA ? kTrailerA : kTrailerB);
    return frame;
}

Bytes lowBytesOfUtf16(const std::string& text) {
    Bytes bytes;
    for (char16_t unit : QZUTF16::toUnits(text))
        bytes.push_back(low8(unit));
    return bytes;
}

void write(const Bytes& frame) {
    SVBLEManager::sharedInstance().sendData(frame);
}

// The event number of each command byte, as the device's events are numbered.
struct EventRow {
    std::uint8_t command;
    std::int64_t event;
};
constexpr EventRow kEvents[] = {
    {0x01, 1},  {0x04, 2},  {0x06, 3},  {0x0A, 5},  {0x0C, 6},  {0x0E, 7},
    {0x10, 8},  {0x12, 9},  {0x13, 30}, {0x15, 31}, {0x17, 32}, {0x19, 33},
    {0x1C, 34}, {0x1E, 35}, {0x32, 36}, {0x33, 15}, {0x35, 16}, {0x36, 17},
};

std::int64_t eventOf(std::uint8_t command) {
    const auto* row = std::find_if(std::begin(kEvents), std::end(kEvents),
                                   [&](const EventRow& r) { return r.command == command; });
    return row == std::end(kEvents) ? 0 : row->event;
}

} // namespace

SVBLECommandManager& SVBLECommandManager::sharedInstance() {
    return platform::Context::current().shared<SVBLECommandManager>();
}

// clang-format off
Bytes SVBLECommandManager::sendHandshakeProtocolData() { return {0x05, 0x12, 0x02, 0x02, 0x00, 0x04, 0x21}; }
Bytes SVBLECommandManager::sendGetDeviceInfoData() { return {0x05, 0x12, 0x03, 0x02, 0x00, 0x05, 0x21}; }
Bytes SVBLECommandManager::sendReceiveDeviceInfoData() { return {0x05, 0x12, 0x04, 0x02, 0x00, 0x06, 0x21}; }
Bytes SVBLECommandManager::sendGetMACAddressInfoData() { return {0x05, 0x12, 0x05, 0x02, 0x00, 0x07, 0x21}; }
Bytes SVBLECommandManager::sendGetElectricInfoData() { return {0x05, 0x12, 0x09, 0x02, 0x00, 0x0F, 0x21}; }
Bytes SVBLECommandManager::sendGetCountryInfoData() { return {0x05, 0x12, 0x0D, 0x02, 0x00, 0x14, 0x21}; }
Bytes SVBLECommandManager::sendGetChannelInfoData() { return {0x05, 0x12, 0x11, 0x02, 0x00, 0x18, 0x21}; }
Bytes SVBLECommandManager::sendReplyTranslationLeftLongPressData() { return {0x05, 0x12, 0x14, 0x02, 0x00, 0x16, 0x21}; }
Bytes SVBLECommandManager::sendReplyTranslationLeftLongReleaseData() { return {0x05, 0x12, 0x16, 0x02, 0x00, 0x18, 0x21}; }
Bytes SVBLECommandManager::sendReplyTranslationRightLongPressData() { return {0x05, 0x12, 0x18, 0x02, 0x00, 0x1A, 0x21}; }
Bytes SVBLECommandManager::sendReplyTranslationRightLongReleaseData() { return {0x05, 0x12, 0x1A, 0x02, 0x00, 0x1C, 0x21}; }
Bytes SVBLECommandManager::sendReplyVolumeIncreaseData() { return {0x05, 0x12, 0x1D, 0x02, 0x00, 0x1F, 0x21}; }
Bytes SVBLECommandManager::sendReplyVolumeReduceData() { return {0x05, 0x12, 0x1F, 0x02, 0x00, 0x21, 0x21}; }
Bytes SVBLECommandManager::sendStartOTAUpdateData() { return {0x05, 0x12, 0x27, 0x02, 0x00, 0x29, 0x21}; }
Bytes SVBLECommandManager::sendStartRecordData() { return {0x05, 0x12, 0x2C, 0x02, 0x00, 0x3E, 0x21}; }
Bytes SVBLECommandManager::sendEnterPlayModeData() { return {0x05, 0x12, 0x31, 0x02, 0x00, 0x33, 0x21}; }
Bytes SVBLECommandManager::sendReplyStartRecordData() { return {0x05, 0x12, 0x34, 0x02, 0x00, 0x23, 0x21}; }
Bytes SVBLECommandManager::sendEndRecordData() { return {0x05, 0x12, 0x35, 0x02, 0x00, 0x43, 0x21}; }
Bytes SVBLECommandManager::sendEnterIntoTFCardModeData() { return {0x13, 0x12, 0x09, 0x02, 0x00, 0x0B, 0x28}; }
Bytes SVBLECommandManager::sendQuitTFCardModeData() { return {0x13, 0x12, 0x0B, 0x02, 0x00, 0x0D, 0x28}; }
Bytes SVBLECommandManager::sendGetCurrentModeInfoData() { return {0x13, 0x12, 0x18, 0x02, 0x00, 0x1A, 0x28}; }
Bytes SVBLECommandManager::sendGetHiddenRecordInfoData() { return {0x13, 0x12, 0x1E, 0x02, 0x00, 0x20, 0x28}; }
Bytes SVBLECommandManager::sendReplyEndSendFileData() { return {0x13, 0x12, 0x24, 0x02, 0x00, 0x26, 0x28}; }
Bytes SVBLECommandManager::sendTransferOTAFinishData() { return {0x13, 0x12, 0x2A, 0x02, 0x00, 0x2C, 0x28}; }
Bytes SVBLECommandManager::sendSearchCurrentStatusData() { return {0x13, 0x12, 0x2C, 0x02, 0x00, 0x2E, 0x28}; }
Bytes SVBLECommandManager::sendSearchStorageInfoData() { return {0x13, 0x12, 0x2E, 0x02, 0x00, 0x30, 0x28}; }
Bytes SVBLECommandManager::sendGetDeviceFileData() { return {0x13, 0x12, 0x31, 0x02, 0x00, 0x33, 0x28}; }
Bytes SVBLECommandManager::sendGetDeviceFileSuccessData() { return {0x13, 0x12, 0x33, 0x02, 0x00, 0x35, 0x28}; }
Bytes SVBLECommandManager::sendEndSendFileData() { return {0x13, 0x12, 0x35, 0x02, 0x00, 0x37, 0x28}; }
Bytes SVBLECommandManager::sendSynchronousDeviceFileFinishData() { return {0x13, 0x12, 0x3B, 0x02, 0x00, 0x3D, 0x28}; }
Bytes SVBLECommandManager::sendCancelSynchronousDeviceFileData() { return {0x13, 0x12, 0x42, 0x02, 0x00, 0x44, 0x28}; }
Bytes SVBLECommandManager::sendGetAuthData() { return {0x13, 0x12, 0x50, 0x02, 0x00, 0x52, 0x28}; }
// clang-format on

Bytes SVBLECommandManager::sendSetCountryInfoData(std::int64_t x) {
    return {0x05, 0x12, 0x0B, 0x02, low8(x), low8(x + 0x11), 0x21};
}
Bytes SVBLECommandManager::sendSetChannelInfoData(std::int64_t x) {
    return {0x05, 0x12, 0x0F, 0x02, low8(x), low8(x + 0x16), 0x21};
}
Bytes SVBLECommandManager::sendSetCurrentModeData(std::int64_t x) {
    return {0x13, 0x12, 0x1A, 0x02, low8(x), low8(x + 0x1C), 0x28};
}
Bytes SVBLECommandManager::sendSetHiddenRecordData(bool hidden) {
    return hidden ? Bytes{0x13, 0x12, 0x1C, 0x02, 0x00, 0x1E, 0x28}
                  : Bytes{0x13, 0x12, 0x1C, 0x02, 0x01, 0x1F, 0x28};
}

Bytes SVBLECommandManager::sendSetBluetoothNameData(const std::string& name) {
    return textFrame(true, 0x07, lowBytesOfUtf16(name));
}
Bytes SVBLECommandManager::sendDeleteDeviceFileData(const std::string& fileName) {
    return textFrame(false, 0x36, lowBytesOfUtf16(fileName));
}
Bytes SVBLECommandManager::sendSynchronousDeviceFileData(const std::string& fileName) {
    synchronousData_.clear();
    return textFrame(false, 0x38, Bytes(fileName.begin(), fileName.end()));
}
Bytes SVBLECommandManager::sendSetCurrentTimeData() {
    const std::string now =
        QZDateFormatter::format("yyyy-MM-dd-HH-mm-ss", platform::Context::current().runLoop().wallNow());
    return textFrame(false, 0x25, Bytes(now.begin(), now.end()));
}
Bytes SVBLECommandManager::sendTransferOTAData(std::span<const std::uint8_t> chunk,
                                               const std::string& serialNumber) {
    Bytes frame{kGroupA, kSecond, 0x29, low8(NSStringQZ::numberWithHexString(serialNumber))};
    frame.insert(frame.end(), chunk.begin(), chunk.end());
    frame.push_back(kTrailerB);
    return frame;
}

void SVBLECommandManager::eventTypeConvertDataToHexStr(std::span<const std::uint8_t> data,
                                                       const Completion& complete) {
    if (data.size() < 4) return;
    // Several group-A frames may arrive in one value: each starts with 05 12 and ends with 21. They are
    // cut at byte boundaries only, so the bytes 05 12 inside another frame's data never start a frame.
    std::vector<std::span<const std::uint8_t>> frames;
    std::size_t start = data.size();
    const auto close = [&](std::size_t end) {
        if (start < end && data[end - 1] == kTrailerA) frames.push_back(data.subspan(start, end - start));
    };
    for (std::size_t i = 0; i + 1 < data.size(); ++i) {
        if (data[i] != kGroupA || data[i + 1] != kSecond) continue;
        close(i);
        start = i;
    }
    close(data.size());
    if (frames.size() >= 2) {
        for (const auto& frame : frames)
            parseFrame(frame, complete);
        return;
    }
    parseFrame(data, complete);
}

void SVBLECommandManager::parseFrame(std::span<const std::uint8_t> data, const Completion& complete) {
    if (data.size() < 4) return;
    const bool fileData = data[0] == 0x10 && data[1] == 0x81 && data[2] == 0x00 && data[3] == 0xA0;
    const std::uint8_t command = fileData ? 0x35 : data[2];
    std::string text;
    std::int64_t number = -1;
    std::span<const std::uint8_t> payload;
    if (data.size() >= 7) {
        payload = data.subspan(4, data.size() - 6);
        text.assign(payload.begin(), payload.end());
        number = NSStringQZ::numberWithHexString(NSStringQZ::convertDataToHexStr(payload));
    }
    const std::int64_t event = eventOf(command);
    switch (command) {
    case 0x01:
        if (number == 0) answerHandshake();
        break;
    case 0x06: {
        // A MAC address: the data as lower-case pairs joined with ":".
        text.clear();
        for (std::uint8_t byte : payload)
            text += (text.empty() ? "" : ":") + NSStringQZ::convertDataToHexStr(std::span(&byte, 1));
        break;
    }
    case 0x13:
        if (number == 0) {
            write(sendReplyTranslationLeftLongPressData());
            isLeftVoice_ = false;
        }
        break;
    case 0x15:
    case 0x19:
        write(sendEndRecordData());
        break;
    case 0x17:
        if (number == 0) {
            write(sendReplyTranslationRightLongPressData());
            isLeftVoice_ = true;
        }
        break;
    case 0x33:
        if (number == 0) write(sendReplyStartRecordData());
        break;
    case 0x36:
        write(sendEnterPlayModeData());
        break;
    default:
        break;
    }
    if (complete) complete(event, text, number);
}

void SVBLECommandManager::answerHandshake() {
    isConnect_ = true;
    write(sendHandshakeProtocolData());
    auto& loop = platform::Context::current().runLoop();
    handshakeSteps_.once(loop, kDeviceInfoDelay, [this, &loop] {
        write(sendGetDeviceInfoData());
        macStep_.once(loop, kMacDelay, [] { write(sendGetMACAddressInfoData()); });
    });
    write(sendHandshakeProtocolData());
}

void SVBLECommandManager::startTimer() {
    sendCount_ = 0;
    timer_.repeat(platform::Context::current().runLoop(), kAuthInterval, [this] { getAuthData(); });
}

void SVBLECommandManager::invalidateTimer() {
    timer_.invalidate();
}

void SVBLECommandManager::getAuthData() {
    write(sendGetAuthData());
    if (++sendCount_ >= kAuthTries) invalidateTimer();
}

void SVBLECommandManager::setIsConnect(bool value) {
    isConnect_ = value;
    if (!value) invalidateTimer();
}
