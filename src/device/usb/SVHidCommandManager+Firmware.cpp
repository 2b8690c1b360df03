// Firmware transfers through a chip-plan-2 receiver to the mouse, the receiver itself and a remote control:
// the file is read and checked once per transfer, before the start frame, so the device never enters its
// update mode for a file that cannot be sent and a newer download landing meanwhile never mixes into it;
// each chunk goes out once the device acknowledged the last.
#include "device/DeviceNotifications.h"
#include "device/DeviceState.h"
#include "device/protocol/FirmwareFile.h"
#include "device/update/FirmwareTransferFile.h"
#include "device/update/SVOTAUpdateManager.h"
#include "device/usb/SVHidCommandManager.h"
#include "platform/foundation/Log.h"

#include <array>
#include <initializer_list>

namespace {

using devicestate::post;
using devicestate::record;
using devicestate::store;

constexpr std::uint64_t kRemoteControlKind = 4;

std::uint8_t byteOf(std::int64_t value, int index) {
    return static_cast<std::uint8_t>(static_cast<std::uint64_t>(value) >> (8 * index) & 0xFF);
}

// A zeroed frame that starts with `head`, followed by `data`.
HidFrame frameOf(std::initializer_list<std::uint8_t> head, std::span<const std::uint8_t> data = {}) {
    HidFrame frame{};
    std::size_t at = 0;
    for (const auto b : head)
        frame[at++] = b;
    for (const auto b : data)
        frame[at++] = b;
    return frame;
}

std::string mouseFilePath() {
    return SVOTAUpdateManager::sharedInstance().filePath();
}

std::string dongleFilePath() {
    const auto preferred = store().dongleOTAFilePath();
    return preferred && !preferred->empty() ? *preferred
                                            : SVOTAUpdateManager::sharedInstance().filePathDongle();
}

HidFrame mouseChunk(std::int64_t index, std::span<const std::uint8_t> data) {
    return frameOf({0x0D, 0xA6, 0x4D, static_cast<std::uint8_t>(data.size() + 5), 0x71, byteOf(index, 0),
                    byteOf(index, 1)},
                   data);
}

HidFrame dongleChunk(std::int64_t index, std::span<const std::uint8_t> data) {
    return frameOf(
        {0x0D, 0xBA, 0xC1, byteOf(index, 0), byteOf(index, 1), static_cast<std::uint8_t>(data.size()), 0x00},
        data);
}

HidFrame remoteChunk(std::int64_t index, std::span<const std::uint8_t> data) {
    const auto k = static_cast<std::int64_t>(data.size());
    return frameOf({0x0D, 0x80, 0xBA, 0xC1, byteOf(index, 0), byteOf(index, 1), byteOf(k, 0), byteOf(k, 1)},
                   data);
}

// The mouse's end frame carries 32-bit totals, total first.
HidFrame mouseEnd(std::int64_t, std::int64_t total, std::int64_t sum) {
    return frameOf({0x0D, 0xA6, 0x4D, 0x0C, 0x72, byteOf(total, 0), byteOf(total, 1), byteOf(total, 2),
                    byteOf(total, 3), byteOf(sum, 0), byteOf(sum, 1), byteOf(sum, 2), byteOf(sum, 3), 0x4C});
}

// The receiver's and the remote control's end frames: after their own prefix the index that follows the
// last chunk and 24-bit totals, sum first.
std::array<std::uint8_t, 8> shortTotals(std::int64_t index, std::int64_t total, std::int64_t sum) {
    return {byteOf(index, 0), byteOf(index, 1), byteOf(sum, 0),   byteOf(sum, 1),
            byteOf(sum, 2),   byteOf(total, 0), byteOf(total, 1), byteOf(total, 2)};
}

HidFrame dongleEnd(std::int64_t index, std::int64_t total, std::int64_t sum) {
    return frameOf({0x0D, 0xBA, 0xC2}, shortTotals(index, total, sum));
}

HidFrame remoteEnd(std::int64_t index, std::int64_t total, std::int64_t sum) {
    return frameOf({0x0D, 0x80, 0xBA, 0xC2}, shortTotals(index, total, sum));
}

} // namespace

// What differs between the three transfers.
struct SVHidCommandManager::FirmwareTarget {
    const char* name;
    FirmwareHeader header;
    std::size_t chunkSize;
    // The number of the first chunk.
    std::int64_t firstIndex;
    std::string (*path)();
    HidFrame (*chunk)(std::int64_t index, std::span<const std::uint8_t> data);
    HidFrame (*end)(std::int64_t index, std::int64_t total, std::int64_t sum);
    // What tells the device to leave its update mode; none for the remote control, which has no cancel.
    void (SVHidCommandManager::*cancel)();
};

using M = SVHidCommandManager;

const M::FirmwareTarget& SVHidCommandManager::mouseFirmware() {
    static const FirmwareTarget target{
        "mouse",  FirmwareHeader::twelveBytes, 57, 0, mouseFilePath, mouseChunk,
        mouseEnd, &M::sendCancelOTAData};
    return target;
}

const M::FirmwareTarget& SVHidCommandManager::dongleFirmware() {
    static const FirmwareTarget target{
        "receiver", FirmwareHeader::threeLines, 57, 1, dongleFilePath, dongleChunk,
        dongleEnd,  &M::sendCancelOTADongleData};
    return target;
}

const M::FirmwareTarget& SVHidCommandManager::remoteFirmware() {
    static const FirmwareTarget target{
        "remote control", FirmwareHeader::twelveBytes, 56, 0, mouseFilePath, remoteChunk, remoteEnd, nullptr};
    return target;
}

bool SVHidCommandManager::isRemoteControl() const {
    return record().deviceType() == kRemoteControlKind;
}

const FirmwareImage* SVHidCommandManager::firmwareImage(const FirmwareTarget& target) {
    if (loadedFirmware_ && loadedFirmware_->target == &target) return &loadedFirmware_->image;
    auto image = FirmwareTransferFile::load(target.path(), target.header, target.name);
    if (!image) return nullptr;
    loadedFirmware_ = LoadedFirmware{&target, std::move(*image)};
    return &loadedFirmware_->image;
}

bool SVHidCommandManager::prepareFirmware(const FirmwareTarget& target) {
    loadedFirmware_.reset();
    return firmwareImage(target) != nullptr;
}

void SVHidCommandManager::abandonFirmwareTransfer(const FirmwareTarget& target) {
    platform::Log::write(std::string(target.name) + " firmware transfer ended early: no file to send");
    if (target.cancel) (this->*target.cancel)();
    startTimer();
}

void SVHidCommandManager::startFirmwareTransfer(std::int64_t firstIndex) {
    invalidateTimer();
    currentOTAIndex_ = firstIndex;
}

void SVHidCommandManager::sendFirmwareChunk(const FirmwareTarget& target) {
    const FirmwareImage* loaded = firmwareImage(target);
    if (!loaded) return abandonFirmwareTransfer(target);
    const FirmwareImage& image = *loaded;
    const auto chunks = static_cast<std::int64_t>(image.chunkCount(target.chunkSize));
    const std::int64_t position = currentOTAIndex_ - target.firstIndex;
    if (position < 0) {
        platform::Log::write(std::string(target.name) + " firmware chunk " +
                             std::to_string(currentOTAIndex_) + " does not exist; nothing sent");
        return;
    }
    if (position >= chunks) {
        otaDataTotalLength_ = static_cast<std::int64_t>(image.bytes.size());
        otaDataChecksum_ = static_cast<std::int64_t>(image.checksum);
        sendFirmwareEnd(target);
        return;
    }
    sendFrame(
        target.chunk(currentOTAIndex_, image.chunk(static_cast<std::size_t>(position), target.chunkSize)));
    const double percent = static_cast<double>(currentOTAIndex_) / static_cast<double>(chunks) * 100.0;
    platform::Context::current().notificationCenter().post(
        devicenote::kUpdateOTAProgress, static_cast<double>(static_cast<std::int64_t>(percent)));
}

void SVHidCommandManager::sendFirmwareEnd(const FirmwareTarget& target) {
    sendFrame(target.end(currentOTAIndex_, otaDataTotalLength_, otaDataChecksum_));
}

void SVHidCommandManager::sendStartOTAData() {
    if (chipPlan() != 2) return sendFrame(HidFrame{});
    if (isRemoteControl()) return sendStartOTARemoteControlData();
    if (prepareFirmware(mouseFirmware())) sendFrame(frameOf({0x0D, 0xA6, 0x4D, 0x04, 0x70, 0x4C}));
}

void SVHidCommandManager::sendOTAFileData() {
    if (chipPlan() != 2) return;
    if (isRemoteControl()) return sendOTAFileRemoteControlData();
    sendFirmwareChunk(mouseFirmware());
}

void SVHidCommandManager::sendEndOTAData() {
    if (chipPlan() != 2) return;
    if (isRemoteControl()) return sendEndOTARemoteControlData();
    sendFirmwareEnd(mouseFirmware());
}

void SVHidCommandManager::sendCancelOTAData() {
    if (chipPlan() != 2) return;
    if (isRemoteControl()) return sendCancelOTARemoteControlData();
    sendFrame(frameOf({0x0D, 0xA6, 0x4D, 0x04, 0x74, 0x4C}));
}

void SVHidCommandManager::sendStartOTADongleData() {
    if (chipPlan() == 2 && prepareFirmware(dongleFirmware())) sendFrame(frameOf({0x0D, 0xBA, 0xC0}));
}

void SVHidCommandManager::sendOTADongleFileData() {
    if (chipPlan() == 2) sendFirmwareChunk(dongleFirmware());
}

void SVHidCommandManager::sendEndOTADongleData() {
    if (chipPlan() == 2) sendFirmwareEnd(dongleFirmware());
}

void SVHidCommandManager::sendCancelOTADongleData() {
    sendFrame(HidFrame{});
}

void SVHidCommandManager::sendStartOTARemoteControlData() {
    if (chipPlan() != 2) return sendFrame(HidFrame{});
    if (prepareFirmware(remoteFirmware())) sendFrame(frameOf({0x0D, 0x80, 0xBA, 0xC0}));
}

void SVHidCommandManager::sendOTAFileRemoteControlData() {
    if (chipPlan() == 2) sendFirmwareChunk(remoteFirmware());
}

void SVHidCommandManager::sendEndOTARemoteControlData() {
    if (chipPlan() == 2) sendFirmwareEnd(remoteFirmware());
}

// The remote control has no cancel command.
void SVHidCommandManager::sendCancelOTARemoteControlData() {}
