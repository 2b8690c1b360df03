/*
 * Builds the notification frames of both mouse families, taking the device information from the
 * receiver frames.
 */
#include "support/BleFrames.h"

namespace devicesim {

namespace {

// The receiver's 4D reply carries the same payload after 0D 5A 4D 61 00.
constexpr std::size_t kReceiverPayloadStart = 5;
constexpr std::size_t kRegularInfoPayload = 46;

} // namespace

// The bt52 length counts the whole frame, payload plus four, so an empty payload gives 4D 04 CMD
// 4C. That family has no status byte and the argument is dropped.
Bytes BleFrames::frame(BleFamily family, std::uint8_t command, std::uint8_t status, const Bytes& payload) {
    Bytes bytes{0x4D};
    if (family == BleFamily::bt52)
        bytes.insert(bytes.end(), {static_cast<std::uint8_t>(payload.size() + 4), command});
    else
        bytes.insert(bytes.end(), {command, status});
    bytes.insert(bytes.end(), payload.begin(), payload.end());
    bytes.push_back(0x4C);
    return bytes;
}

Bytes BleFrames::deviceInfo(BleFamily family, const SimulatedMouse& mouse) {
    if (family == BleFamily::bt52) return DeviceFrames::deviceInfo(FrameFamily::fourDBluetooth, mouse);
    const Bytes reply = DeviceFrames::deviceInfo(FrameFamily::fourD, mouse);
    const auto start = reply.begin() + kReceiverPayloadStart;
    // Cuts bytes 5 to 50 out of the reply, which must therefore have at least 51.
    return frame(family, 0x61, 0, Bytes(start, start + kRegularInfoPayload));
}

} // namespace devicesim
