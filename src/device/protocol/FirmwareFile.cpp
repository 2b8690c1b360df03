#include "device/protocol/FirmwareFile.h"

#include "platform/foundation/AtomicFile.h"

#include <algorithm>
#include <optional>

namespace {

constexpr std::size_t kByteHeaderLength = 12;
constexpr std::size_t kLineHeaderCount = 3;
// A line's number goes into 32-bit totals on the wire; more digits are no firmware byte.
constexpr std::size_t kMaxDigits = 8;

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::uint32_t> lineValue(std::string_view line) {
    while (!line.empty() && isBlank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && isBlank(line.back()))
        line.remove_suffix(1);
    if (line.size() > 2 && line[0] == '0' && (line[1] == 'x' || line[1] == 'X')) line.remove_prefix(2);
    if (line.empty() || line.size() > kMaxDigits) return std::nullopt;
    std::uint32_t value = 0;
    for (const char c : line) {
        const int digit = hexDigit(c);
        if (digit < 0) return std::nullopt;
        value = value << 4 | static_cast<std::uint32_t>(digit);
    }
    return value;
}

std::vector<std::string_view> nonEmptyLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find("\r\n"), text.size());
        if (end > 0) lines.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 2, text.size()));
    }
    return lines;
}

FirmwareFile::Result refused(std::string reason) {
    return {FirmwareFile::Status::refused, {}, std::move(reason)};
}

} // namespace

std::size_t FirmwareImage::chunkCount(std::size_t chunkSize) const {
    return chunkSize == 0 ? 0 : (bytes.size() + chunkSize - 1) / chunkSize;
}

std::span<const std::uint8_t> FirmwareImage::chunk(std::size_t index, std::size_t chunkSize) const {
    if (index >= chunkCount(chunkSize)) return {};
    const std::size_t begin = index * chunkSize;
    return std::span(bytes).subspan(begin, std::min(chunkSize, bytes.size() - begin));
}

FirmwareFile::Result FirmwareFile::parse(std::string_view contents, FirmwareHeader header) {
    if (header == FirmwareHeader::twelveBytes) {
        if (contents.size() < kByteHeaderLength)
            return refused("the file is shorter than its 12-byte header");
        contents.remove_prefix(kByteHeaderLength);
    }
    auto lines = nonEmptyLines(contents);
    if (header == FirmwareHeader::threeLines) {
        if (lines.size() < kLineHeaderCount)
            return refused("the file has fewer lines than its 3-line header");
        lines.erase(lines.begin(), lines.begin() + kLineHeaderCount);
    }
    Result result{Status::ready, {}, {}};
    result.image.bytes.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto value = lineValue(lines[i]);
        if (!value) return refused("data line " + std::to_string(i + 1) + " is not a hexadecimal number");
        result.image.bytes.push_back(static_cast<std::uint8_t>(*value & 0xFF));
        result.image.checksum += *value;
    }
    if (result.image.bytes.empty()) return refused("the file holds no firmware bytes");
    return result;
}

FirmwareFile::Result FirmwareFile::read(const std::string& path, FirmwareHeader header) {
    bool ok = false;
    const std::string contents = path.empty() ? std::string() : platform::readWholeFile(path, ok);
    if (!ok) return {Status::missing, {}, "there is no firmware file"};
    return parse(contents, header);
}
