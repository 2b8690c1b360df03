/*
 * Plays the receiving end of a firmware transfer on top of a simulated receiver. Written reports
 * come in through a responder, and the kind of target picks the one parser that sees them. Each
 * parser collects chunk bytes in received_ and answers through reply(); its end frame goes to
 * judge(), which compares the announced numbers with the collected bytes. Chunks scripted as lost
 * or refused add nothing to received_.
 */
#include "support/SimulatedFirmwareTarget.h"

#include "support/DeviceFrames.h"

#include <algorithm>
#include <numeric>

namespace devicesim {

namespace {

constexpr std::size_t kReportLength = 64;

bool startsWith(const Bytes& report, std::initializer_list<std::uint8_t> prefix) {
    return report.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), report.begin());
}

// Reads a little-endian number, last byte first: 34 12 gives 0x12, then 0x1234. Bytes beyond the
// end of the report count as zero, so a short report gives a number instead of an overrun.
std::uint64_t little(const Bytes& report, std::size_t at, std::size_t count) {
    std::uint64_t value = 0;
    for (std::size_t i = count; i-- > 0;)
        value = value << 8 | (at + i < report.size() ? report[at + i] : 0);
    return value;
}

std::uint8_t low(std::int64_t value) {
    return static_cast<std::uint8_t>(value & 0xFF);
}
std::uint8_t high(std::int64_t value) {
    return static_cast<std::uint8_t>(value >> 8 & 0xFF);
}

} // namespace

SimulatedFirmwareTarget::SimulatedFirmwareTarget(SimulatedReceiver& receiver, FirmwareTargetKind kind)
    : receiver_(receiver), kind_(kind) {
    // The responder's result tells the receiver whether the report was consumed; on false it goes
    // on to its other answers. The lambda keeps `this`, so the target must outlive the traffic.
    receiver_.addResponder([this](std::size_t, const Bytes& report) { return take(report); });
}

bool SimulatedFirmwareTarget::take(const Bytes& report) {
    switch (kind_) {
    case FirmwareTargetKind::mouse:
        return takeMouse(report);
    case FirmwareTargetKind::receiver:
        return takeReceiver(report);
    case FirmwareTargetKind::remoteControl:
        return takeRemote(report);
    }
    return false;
}

bool SimulatedFirmwareTarget::judge(std::uint64_t total, std::uint64_t sum) {
    // The mouse's end frame has four-byte fields, the others three-byte ones, so the real size and
    // sum are cut to the same width before comparing. A byte sum of 0x1000005 matches a three-byte
    // field of 0x000005.
    const std::uint64_t mask = kind_ == FirmwareTargetKind::mouse ? 0xFFFFFFFF : 0xFFFFFF;
    const std::uint64_t got = std::accumulate(received_.begin(), received_.end(), std::uint64_t{0});
    // One refused chunk fails the transfer for good, even if the numbers agree, and so does an end
    // frame with no data before it.
    result_ = !anyRefused_ && !received_.empty() && total == (received_.size() & mask) && sum == (got & mask);
    return *result_;
}

void SimulatedFirmwareTarget::reply(Bytes frame) {
    // Pads to the report length with zeros; a longer frame is kept whole.
    frame.resize(std::max(frame.size(), kReportLength), 0);
    receiver_.sendInputReport(0, std::move(frame));
}

bool SimulatedFirmwareTarget::takeMouse(const Bytes& report) {
    if (startsWith(report, {0x0D, 0xA6, 0x4D, 0x04, 0x70})) {
        reply(DeviceFrames::fourD(0x70, 0));
        return true;
    }
    // The length byte varies with the chunk, so the prefix stops before it and the command is
    // checked apart. The size check covers the index and keeps the subtraction of 7 below from
    // wrapping.
    if (startsWith(report, {0x0D, 0xA6, 0x4D}) && report.size() > 6 && report[4] == 0x71) {
        const auto index = static_cast<std::int64_t>(little(report, 5, 2));
        // Returns true without a reply, so the report counts as consumed and nothing else answers
        // it. A chunk both lost and refused counts as lost.
        if (lost_.count(index)) return true;
        if (refused_.count(index)) {
            anyRefused_ = true;
            reply(DeviceFrames::fourD(0x71, 1));
            return true;
        }
        // The length byte counts five bytes besides the data: 21 means 16 data bytes, from offset
        // 7. The report's real size caps the count, so padding is left out and nothing beyond the
        // end is read.
        const std::size_t count = std::min<std::size_t>(report[3] - 5u, report.size() - 7);
        received_.insert(received_.end(), report.begin() + 7, report.begin() + 7 + count);
        ++chunksTaken_;
        reply(DeviceFrames::fourD(0x71, 0));
        return true;
    }
    if (startsWith(report, {0x0D, 0xA6, 0x4D, 0x0C, 0x72})) {
        reply(DeviceFrames::fourD(0x72, judge(little(report, 5, 4), little(report, 9, 4)) ? 0 : 1));
        return true;
    }
    if (startsWith(report, {0x0D, 0xA6, 0x4D, 0x04, 0x74})) {
        // Only notes the cancel; the bytes and any verdict so far stay readable.
        cancelled_ = true;
        reply(DeviceFrames::fourD(0x74, 0));
        return true;
    }
    return false;
}

bool SimulatedFirmwareTarget::takeReceiver(const Bytes& report) {
    if (startsWith(report, {0x0D, 0xBA, 0xC0})) {
        reply({0x0D, 0xAB, 0xC0});
        return true;
    }
    if (startsWith(report, {0x0D, 0xBA, 0xC1}) && report.size() > 7) {
        const auto index = static_cast<std::int64_t>(little(report, 3, 2));
        if (lost_.count(index)) return true;
        const std::size_t count = std::min<std::size_t>(report[5], report.size() - 7);
        received_.insert(received_.end(), report.begin() + 7, report.begin() + 7 + count);
        ++chunksTaken_;
        reply({0x0D, 0xAB, 0xC1, low(index), high(index)});
        return true;
    }
    if (startsWith(report, {0x0D, 0xBA, 0xC2})) {
        // Here the sum comes before the total, the reverse of the mouse's end frame. The verdict
        // reaches the test through result_ alone.
        judge(little(report, 8, 3), little(report, 5, 3));
        // The receiver answers the end frame the same way whatever it found.
        reply({0x0D, 0xAB, 0xC2});
        return true;
    }
    return false;
}

bool SimulatedFirmwareTarget::takeRemote(const Bytes& report) {
    if (startsWith(report, {0x0D, 0x80, 0xBA, 0xC0})) {
        reply({0x0D, 0x81, 0xAB, 0xC0, 0x64, 0x00});
        return true;
    }
    if (startsWith(report, {0x0D, 0x80, 0xBA, 0xC1}) && report.size() > 8) {
        const auto index = static_cast<std::int64_t>(little(report, 4, 2));
        if (lost_.count(index)) return true;
        if (refused_.count(index)) {
            // It names the chunk it still waits for.
            anyRefused_ = true;
            // The sender sees a mismatch because the number is one too high: refusing chunk 255
            // answers 00 01, where taking it answers FF 00.
            reply({0x0D, 0x81, 0xAB, 0xC1, low(index + 1), high(index + 1)});
            return true;
        }
        // The data length is a two-byte field here, so the data starts at offset 8.
        const std::size_t count = std::min<std::size_t>(little(report, 6, 2), report.size() - 8);
        received_.insert(received_.end(), report.begin() + 8, report.begin() + 8 + count);
        ++chunksTaken_;
        reply({0x0D, 0x81, 0xAB, 0xC1, low(index), high(index)});
        return true;
    }
    if (startsWith(report, {0x0D, 0x80, 0xBA, 0xC2})) {
        const bool ok = judge(little(report, 9, 3), little(report, 6, 3));
        reply({0x0D, 0x81, 0xAB, 0xC2, 0x00, 0x00, static_cast<std::uint8_t>(ok ? 0x55 : 0x00)});
        return true;
    }
    return false;
}

} // namespace devicesim
