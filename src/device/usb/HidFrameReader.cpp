#include "device/usb/HidFrameReader.h"

#include "General/QZKit/NSString+QZ.h"
#include "platform/foundation/Log.h"
#include "platform/foundation/TextNumber.h"

#include <algorithm>
#include <cassert>

namespace {
// Enough of a frame to recognise it in the log without filling the log with reports.
constexpr std::size_t kLoggedBytes = 8;
} // namespace

bool HidFrameReader::startsWith(std::initializer_list<std::uint8_t> prefix) const {
    return startsWith(std::span<const std::uint8_t>(prefix.begin(), prefix.size()));
}

bool HidFrameReader::startsWith(std::span<const std::uint8_t> prefix) const {
    return prefix.size() <= frame_.size() && std::equal(prefix.begin(), prefix.end(), frame_.begin());
}

bool HidFrameReader::require(std::size_t count, const char* what) const {
    if (frame_.size() >= count) return true;
    platform::Log::write(std::string("dropped ") + what + ": " + std::to_string(frame_.size()) +
                         " bytes where " + std::to_string(count) + " are needed: " + head());
    return false;
}

std::uint8_t HidFrameReader::at(std::size_t index) const {
    // A read no `require` covered is a fault of the handler; tests and the fuzzer stop on it.
    assert(index < frame_.size());
    return index < frame_.size() ? frame_[index] : 0;
}

std::span<const std::uint8_t> HidFrameReader::range(std::size_t offset, std::size_t count) const {
    if (offset >= frame_.size()) return {};
    return frame_.subspan(offset, std::min(count, frame_.size() - offset));
}

std::span<const std::uint8_t> HidFrameReader::from(std::size_t offset) const {
    return range(offset, frame_.size());
}

std::string HidFrameReader::text(std::size_t offset, std::size_t count) const {
    std::string out;
    for (const std::uint8_t byte : range(offset, count)) {
        if (byte == 0) continue;
        out += byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '_';
    }
    return out;
}

std::string HidFrameReader::head() const {
    std::string text = NSStringQZ::convertDataToHexStr(frame_.first(std::min(frame_.size(), kLoggedBytes)));
    if (frame_.size() > kLoggedBytes) text += "...";
    return text;
}

std::int64_t HidFrameReader::decimalAt(std::size_t index) const {
    const std::uint8_t byte = at(index);
    return platform::integerValue(NSStringQZ::convertDataToHexStr(std::span<const std::uint8_t>(&byte, 1)));
}
