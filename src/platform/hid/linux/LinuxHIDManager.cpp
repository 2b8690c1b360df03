/*
 * Lists the attached HID interfaces through hidapi and hands that listing to a monitor as the
 * function it calls on each rescan. Filtering by id is one pass over hidapi's list, and each entry
 * kept becomes a value of its own with its serial number in UTF-8. The constructor opens hidapi's
 * library state and the destructor closes it.
 */
#include "platform/hid/linux/LinuxHIDManager.h"

#include "platform/foundation/Log.h"
#include "platform/hid/linux/LinuxHIDMonitor.h"

#include <algorithm>
#include <hidapi/hidapi.h>

namespace platform {

namespace {

// Writes one code point as one to four bytes, the lead byte holding the top bits and each
// following byte six more. U+20AC takes the three-byte branch: 0xE2, 0x82, 0xAC. A value of
// 0x110000 or more appends nothing.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x110000) {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// hidapi gives the serial number as wide characters, which are UTF-32 on Linux.
std::string utf8(const wchar_t* text) {
    std::string out;
    for (; text && *text; ++text)
        appendUtf8(out, static_cast<char32_t>(*text));
    return out;
}

} // namespace

LinuxHIDManager::LinuxHIDManager(RunLoop& loop) : loop_(loop) {
    if (hid_init() != 0) Log::write("hidapi could not be initialised; USB receivers will not be found");
}

LinuxHIDManager::~LinuxHIDManager() {
    hid_exit();
}

bool LinuxHIDManager::matches(const std::vector<HIDMatch>& matching, std::uint16_t vendorId,
                              std::uint16_t productId) {
    // An empty list matches no device.
    return std::any_of(matching.begin(), matching.end(), [&](const HIDMatch& match) {
        return (match.vendorId == 0 || match.vendorId == vendorId) &&
               (match.productId == 0 || match.productId == productId);
    });
}

std::vector<HIDProperties> LinuxHIDManager::enumerate(const std::vector<HIDMatch>& matching) {
    // One listing of every HID device, filtered here: a listing per catalogue row would walk sysfs once
    // per row on every hidraw event.
    std::vector<HIDProperties> found;
    hid_device_info* list = hid_enumerate(0, 0);
    for (auto* info = list; info; info = info->next) {
        if (!matches(matching, info->vendor_id, info->product_id)) continue;
        // The strings are copied because hid_free_enumeration releases the nodes that own them; a
        // null path becomes an empty one.
        found.push_back({info->usage_page, info->usage, info->vendor_id, info->product_id,
                         info->release_number, utf8(info->serial_number), info->path ? info->path : ""});
    }
    hid_free_enumeration(list);
    return found;
}

std::unique_ptr<HIDMonitor> LinuxHIDManager::startMonitor(std::vector<HIDMatch> matching,
                                                          InterfaceHandler matched,
                                                          InterfaceHandler removed) {
    // The monitor calls the factory below only in its constructor, so the captured this is not
    // used once startMonitor has returned.
    return std::make_unique<LinuxHIDMonitor>(
        loop_, std::move(matching), std::move(matched), std::move(removed), &LinuxHIDManager::enumerate,
        [this](std::function<void()> onChange) {
            return std::make_unique<UdevHidrawWatch>(loop_, std::move(onChange));
        });
}

} // namespace platform
