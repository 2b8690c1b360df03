/*
 * Builds the byte frames of each receiver family, from a SimulatedMouse or from fields given one
 * by one. deviceInfo chooses the layout by family: the plan 6 and 7 layouts share telinkInfoHead,
 * and the two 64-byte 4D families wrap their payload through fourD. Text and serial digits are
 * written at fixed widths, so the fields after them keep constant offsets whatever the mouse says.
 * No state is kept between calls.
 */
#include "support/DeviceFrames.h"

#include <algorithm>
#include <stdexcept>

namespace devicesim {

namespace {

// Only lengthens: a frame already longer than `length` comes back whole, not cut.
Bytes padded(Bytes frame, std::size_t length) {
    if (frame.size() < length) frame.resize(length, 0);
    return frame;
}

// The serial's hexadecimal digits after its first two characters, as bytes.
Bytes serialDigits(const std::string& serial) {
    // "AB0102" gives 01 02 and six zeros. An odd last digit is dropped, and a pair with no hex
    // digit makes std::stoi throw.
    Bytes bytes;
    for (std::size_t i = 2; i + 1 < serial.size() && bytes.size() < 8; i += 2)
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(serial.substr(i, 2), nullptr, 16)));
    // Callers take begin() + 6 without a check, which relies on the size being 8 even for an empty
    // serial.
    bytes.resize(8, 0);
    return bytes;
}

// Writes exactly `width` bytes: longer text is cut and shorter text is filled with zeros.
void append(Bytes& to, const std::string& text, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i)
        to.push_back(i < text.size() ? static_cast<std::uint8_t>(text[i]) : 0);
}
void appendLE16(Bytes& to, std::uint16_t value) {
    to.push_back(value & 0xFF);
    to.push_back(value >> 8);
}

// A mouse with a microphone and 16 kHz but no LED gives 0x05.
std::uint8_t flags(const SimulatedMouse& mouse) {
    return (mouse.mic ? 0x01 : 0) | (mouse.led ? 0x02 : 0) | (mouse.sixteenKilohertz ? 0x04 : 0);
}

// Bytes 4 to 16 of the chip-plan-6 and -7 replies: serial, flags, sensor and DPI step plus one.
Bytes telinkInfoHead(int plan, const SimulatedMouse& mouse) {
    // Both heads hold 0x14 (20) as length and 0x61 as command, but plan 7 has the length at byte 1
    // and plan 6 at byte 2.
    Bytes frame = plan == 7 ? Bytes{0xA6, 0x14, 0x4D, 0x61} : Bytes{0x0C, 0x4D, 0x14, 0x61};
    append(frame, mouse.serial.substr(0, 2), 2);
    const auto digits = serialDigits(mouse.serial);
    frame.insert(frame.end(), digits.begin(), digits.end());
    frame.push_back(flags(mouse));
    frame.push_back(mouse.sensor);
    frame.push_back(mouse.dpiStep + 1);
    return frame;
}

} // namespace

std::size_t DeviceFrames::reportLength(FrameFamily family) {
    switch (family) {
    case FrameFamily::fourD:
    case FrameFamily::fourDKeyboard:
        return 64;
    case FrameFamily::fourDBluetooth:
        return 20;
    case FrameFamily::plan6:
    case FrameFamily::plan6Short:
        return 33;
    default:
        return 21;
    }
}

Bytes DeviceFrames::telink(int plan, std::uint8_t command, const Bytes& parameters) {
    // One less than the frame before padding: five parameters give 9 in a frame of ten bytes.
    const auto length = static_cast<std::uint8_t>(parameters.size() + 4);
    Bytes frame = plan == 7 ? Bytes{0xA6, length, 0x4D, command} : Bytes{0x0C, 0x4D, length, command};
    frame.insert(frame.end(), parameters.begin(), parameters.end());
    frame.push_back(0x4C);
    // The zeros follow the closing 0x4C, so the end mark sits right behind the parameters and not
    // at the end of the report.
    return padded(frame, plan == 7 ? 21 : 33);
}

Bytes DeviceFrames::telinkStatus(int plan, bool connected, std::uint8_t battery, std::uint8_t interval,
                                 std::uint8_t rgb, std::uint8_t function) {
    // The connection byte is inverted: 0 means connected, 1 means not connected.
    return telink(plan, 0x69,
                  {static_cast<std::uint8_t>(connected ? 0 : 1), battery, interval, rgb, function});
}

// Header and end mark take six bytes, so payloads up to 58 bytes fit the 64-byte report.
Bytes DeviceFrames::fourD(std::uint8_t command, std::uint8_t status, const Bytes& payload) {
    Bytes frame{0x0D, 0x5A, 0x4D, command, status};
    frame.insert(frame.end(), payload.begin(), payload.end());
    frame.push_back(0x4C);
    return padded(frame, 64);
}

Bytes DeviceFrames::deviceInfo(FrameFamily family, const SimulatedMouse& mouse) {
    switch (family) {
    case FrameFamily::plan7: {
        Bytes frame = telinkInfoHead(7, mouse);
        // The head's 17 bytes and these four make 21, the full report, so there is no padding. The
        // model is split around battery and firmware: 0x0123 sends 23 first and 01 last.
        frame.insert(frame.end(), {static_cast<std::uint8_t>(mouse.model & 0xFF), mouse.battery,
                                   mouse.firmware, static_cast<std::uint8_t>(mouse.model >> 8)});
        return frame;
    }
    case FrameFamily::plan6: {
        Bytes frame = telinkInfoHead(6, mouse);
        frame.insert(frame.end(), {static_cast<std::uint8_t>(mouse.model & 0xFF), mouse.battery,
                                   mouse.firmware, static_cast<std::uint8_t>(mouse.model >> 8), 0x00});
        return padded(frame, 33);
    }
    case FrameFamily::plan6Short: {
        Bytes frame = telinkInfoHead(6, mouse);
        // Unlike plan6, the model's two bytes stand together, high byte first, ahead of the
        // battery: 0x0123 sends 01 23.
        frame.insert(frame.end(),
                     {static_cast<std::uint8_t>(mouse.model >> 8),
                      static_cast<std::uint8_t>(mouse.model & 0xFF), mouse.battery, mouse.firmware, 0x4C});
        return padded(frame, 33);
    }
    case FrameFamily::plan4:
        // Only the model's low byte fits here; serial and firmware text travel in the frames of
        // plan4Serial and plan4Firmware.
        return padded({0x0C, 0x10, 0x2F, mouse.battery, static_cast<std::uint8_t>(mouse.model), 0,
                       mouse.sensor, mouse.dpiStep},
                      21);
    case FrameFamily::fourD: {
        Bytes payload;
        append(payload, mouse.serial, 30);
        appendLE16(payload, mouse.productId);
        appendLE16(payload, mouse.vendorId);
        payload.insert(payload.end(),
                       {static_cast<std::uint8_t>(mouse.led), static_cast<std::uint8_t>(mouse.mic),
                        mouse.sensor, mouse.dpiStep, static_cast<std::uint8_t>(mouse.model), mouse.battery});
        append(payload, mouse.firmwareText, 6);
        return fourD(0x61, 0, payload);
    }
    case FrameFamily::fourDKeyboard: {
        Bytes payload;
        append(payload, mouse.serial, 30);
        payload.push_back(static_cast<std::uint8_t>(mouse.model));
        append(payload, mouse.firmwareText, 6);
        return fourD(0x61, 0, payload);
    }
    case FrameFamily::fourDBluetooth: {
        // 4D LEN 61, then the reply from the status byte on: six serial bytes, identity, state, ...
        Bytes frame{0x4D, 0x13, 0x61};
        const auto digits = serialDigits(mouse.serial);
        // Six of the eight digit bytes are sent and the serial's first two characters are left
        // out, which keeps the frame at 20 bytes.
        frame.insert(frame.end(), digits.begin(), digits.begin() + 6);
        appendLE16(frame, mouse.productId);
        appendLE16(frame, mouse.vendorId);
        frame.insert(frame.end(),
                     {static_cast<std::uint8_t>((mouse.led ? 2 : 0) | (mouse.mic ? 1 : 0)), mouse.sensor,
                      mouse.dpiStep, static_cast<std::uint8_t>(mouse.model), mouse.battery, mouse.firmware});
        frame.push_back(0x4C);
        return frame;
    }
    }
    // Reached only by a value without a case above; reportLength answers 21 for such a value
    // instead of throwing.
    throw std::logic_error("no such frame family");
}

Bytes DeviceFrames::plan4Serial(const SimulatedMouse& mouse) {
    Bytes frame{0x0C, 0x10, 0x38};
    const auto digits = serialDigits(mouse.serial);
    frame.insert(frame.end(), digits.begin(), digits.begin() + 6);
    return padded(frame, 21);
}

Bytes DeviceFrames::plan4Firmware(const SimulatedMouse& mouse) {
    Bytes frame{0x0C, 0x10, 0x2E};
    append(frame, mouse.firmwareText, 18);
    return padded(frame, 21);
}

} // namespace devicesim
