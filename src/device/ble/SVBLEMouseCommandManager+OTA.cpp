// The mouse's firmware transfer over Bluetooth LE: stop-and-wait, one 128-byte chunk after each
// acknowledgement, then the end frame with the total and the checksum; progress after every step.
#include "General/QZKit/PGTDelayInvocation.h"
#include "device/DeviceNotifications.h"
#include "device/DeviceState.h"
#include "device/ble/BleFrameReader.h"
#include "device/ble/SVBLEManager.h"
#include "device/ble/SVBLEMouseCommandManager.h"
#include "device/protocol/FirmwareFile.h"
#include "device/update/FirmwareTransferFile.h"
#include "device/update/SVOTAUpdateManager.h"
#include "platform/foundation/Context.h"
#include "platform/foundation/Log.h"

#include <cmath>
#include <utility>

namespace {

constexpr double kScanRestartInterval = 1.0;
constexpr std::size_t kChunkBytes = 128;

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
    otaImage_.reset();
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

bool SVBLEMouseCommandManager::loadOTAImage() {
    otaImage_ = FirmwareTransferFile::load(SVOTAUpdateManager::sharedInstance().filePath(),
                                           FirmwareHeader::twelveBytes, "Bluetooth LE mouse");
    return otaImage_.has_value();
}

void SVBLEMouseCommandManager::abandonOTATransfer(const std::string& why) {
    platform::Log::write("Bluetooth LE firmware transfer ended early: " + why);
    otaImage_.reset();
    sendCancelOTAData();
}

void SVBLEMouseCommandManager::sendOTAFileData() {
    if (!otaImage_ && !loadOTAImage()) return abandonOTATransfer("no file to send");
    const FirmwareImage& image = *otaImage_;
    const auto chunks = static_cast<std::int64_t>(image.chunkCount(kChunkBytes));
    if (currentOTAIndex_ >= chunks) {
        otaDataTotalLength_ = static_cast<std::int64_t>(image.bytes.size());
        otaDataChecksum_ = static_cast<std::int64_t>(image.checksum);
        sendEndOTAData();
    } else if (!sendChunk(image.chunk(static_cast<std::size_t>(currentOTAIndex_), kChunkBytes))) {
        devicestate::post(devicenote::kUpdateOTAFail);
        return abandonOTATransfer("chunk " + std::to_string(currentOTAIndex_) + " could not be sent");
    }
    // A file without chunks is done at once; it never divides by zero.
    const double percent =
        chunks == 0 ? 100.0 : static_cast<double>(currentOTAIndex_) / static_cast<double>(chunks) * 100.0;
    platform::Context::current().notificationCenter().post(devicenote::kUpdateOTAProgress,
                                                           std::trunc(percent));
}

bool SVBLEMouseCommandManager::sendChunk(std::span<const std::uint8_t> data) {
    // 4D LEN 71 IL IH data: the one frame without a trailer.
    std::vector<std::uint8_t> frame{0x4D, static_cast<std::uint8_t>(data.size() + 5), 0x71,
                                    static_cast<std::uint8_t>(currentOTAIndex_ & 0xFF),
                                    static_cast<std::uint8_t>(currentOTAIndex_ >> 8 & 0xFF)};
    frame.insert(frame.end(), data.begin(), data.end());
    return SVBLEManager::sharedInstance().sendOTAData(frame);
}
