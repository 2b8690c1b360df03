// Reads a firmware update file for the USB and Bluetooth LE transfers: text with one hexadecimal number per
// line after a header, turned into the bytes to flash, their checksum and the chunks they go out in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// How a file's header is dropped: the mouse's and the remote control's files start with 12 bytes, the
// receiver's with three lines (counted after the empty lines are gone).
enum class FirmwareHeader { twelveBytes, threeLines };

struct FirmwareImage {
    // The low 8 bits of each line's number, in file order.
    std::vector<std::uint8_t> bytes;
    // The sum of the lines' numbers themselves (a line 1FF adds 0x1FF).
    std::uint64_t checksum = 0;

    // The smallest count of `chunkSize` chunks that holds every byte.
    std::size_t chunkCount(std::size_t chunkSize) const;
    // The bytes of chunk `index` (from 0); empty past the last chunk.
    std::span<const std::uint8_t> chunk(std::size_t index, std::size_t chunkSize) const;
};

class FirmwareFile {
public:
    enum class Status { ready, missing, refused };
    struct Result {
        Status status = Status::missing;
        FirmwareImage image;
        // Why the file was refused, for the log.
        std::string reason;
    };

    // Lines end in "\r\n"; empty lines are skipped wherever they stand. A line is blanks, an optional
    // "0x", one to eight hexadecimal digits, blanks. A file with any other line, one too short for its
    // header, or one that holds no byte is refused as a whole, so a saved error page is never flashed.
    static Result parse(std::string_view contents, FirmwareHeader header);
    // `parse` of the file's contents; `missing` when there is no readable file at the path.
    static Result read(const std::string& path, FirmwareHeader header);
};
