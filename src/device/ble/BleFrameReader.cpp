#include "device/ble/BleFrameReader.h"

#include "General/QZKit/NSString+QZ.h"
#include "platform/foundation/Log.h"

namespace {

constexpr std::uint8_t kHead = 0x4D;
constexpr std::uint8_t kTail = 0x4C;
// The payload starts after 4D, the command byte and the status byte.
constexpr std::size_t kPayloadStart = 3;

} // namespace

BleFrameReader::BleFrameReader(std::span<const std::uint8_t> frame, bool bt52) : frame_(frame), bt52_(bt52) {
    if (frame_.size() > kPayloadStart)
        payload_ = frame_.subspan(kPayloadStart, frame_.size() - kPayloadStart - 1);
}

bool BleFrameReader::isFrame(std::span<const std::uint8_t> value) {
    return value.size() >= 2 && value.front() == kHead && value.back() == kTail;
}

bool BleFrameReader::requirePayload(std::size_t count, const char* what) const {
    if (payload_.size() >= count) return true;
    platform::Log::write(std::string("Bluetooth LE: ") + what + " of " + std::to_string(payload_.size()) +
                         " payload bytes (needs " + std::to_string(count) + ") was dropped: " + hex());
    return false;
}

std::string BleFrameReader::hex() const {
    return NSStringQZ::convertDataToHexStr(frame_);
}
