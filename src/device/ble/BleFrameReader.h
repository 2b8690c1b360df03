// A bounds-checked view of one frame the mouse notifies over Bluetooth LE: 4D, then the command (at byte
// 1, or byte 2 for the "Mouse BT5.2" family), the status, the payload and 4C. Reads outside the payload
// answer 0, and a handler asks for the payload length it reads first, so a short frame is dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

class BleFrameReader {
public:
    // `bt52` picks the layout with the command at byte 2.
    BleFrameReader(std::span<const std::uint8_t> frame, bool bt52);

    // Whether the value is a frame at all: at least 4D 4C, beginning with 4D and ending with 4C.
    static bool isFrame(std::span<const std::uint8_t> value);

    std::uint8_t command() const { return at(bt52_ ? 2 : 1); }
    std::uint8_t status() const { return at(2); }
    // The first payload byte.
    std::uint8_t value() const { return payloadAt(0); }
    std::span<const std::uint8_t> payload() const { return payload_; }
    std::uint8_t payloadAt(std::size_t index) const { return index < payload_.size() ? payload_[index] : 0; }
    // Whether the payload holds `count` bytes; when it does not, logs that `what` was dropped.
    bool requirePayload(std::size_t count, const char* what) const;
    // The frame in lower-case hexadecimal, for log lines.
    std::string hex() const;

private:
    std::uint8_t at(std::size_t index) const { return index < frame_.size() ? frame_[index] : 0; }

    std::span<const std::uint8_t> frame_;
    std::span<const std::uint8_t> payload_;
    bool bt52_;
};
