// A bounds-checked view of one frame from the receiver: a handler first asks for the bytes its layout
// reads, and a frame too short for them is dropped with one log line, so nothing reads past its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

class HidFrameReader {
public:
    explicit HidFrameReader(std::span<const std::uint8_t> frame) : frame_(frame) {}

    std::size_t size() const { return frame_.size(); }
    std::span<const std::uint8_t> bytes() const { return frame_; }
    // Whether the frame begins with these bytes.
    bool startsWith(std::initializer_list<std::uint8_t> prefix) const;
    bool startsWith(std::span<const std::uint8_t> prefix) const;

    // Whether the frame holds `count` bytes; when it does not, logs that `what` was dropped.
    bool require(std::size_t count, const char* what) const;

    // Reads below are meant for offsets a `require` has vouched for; outside the frame they answer 0
    // (or nothing), so a slip can never read past the end.
    std::uint8_t at(std::size_t index) const;
    std::uint16_t le16(std::size_t index) const {
        return static_cast<std::uint16_t>(at(index) | at(index + 1) << 8);
    }
    std::uint16_t be16(std::size_t index) const {
        return static_cast<std::uint16_t>(at(index) << 8 | at(index + 1));
    }
    // A byte that carries two decimal digits (85 percent is 0x85), read as its hex digits read as decimal,
    // which stop at the first letter: 0x1A reads 1, 0xA0 reads 0.
    std::int64_t decimalAt(std::size_t index) const;
    // `count` bytes from `offset`, cut at the end of the frame.
    std::span<const std::uint8_t> range(std::size_t offset, std::size_t count) const;
    // The bytes from `offset` to the end.
    std::span<const std::uint8_t> from(std::size_t offset) const;

    // `count` bytes from `offset` as text that is safe to store and to put in an address: NULs are
    // dropped, printable ASCII is kept and every other byte reads "_".
    std::string text(std::size_t offset, std::size_t count) const;

    // The first bytes in hexadecimal, for the log line of a dropped frame.
    std::string head() const;

private:
    std::span<const std::uint8_t> frame_;
};
