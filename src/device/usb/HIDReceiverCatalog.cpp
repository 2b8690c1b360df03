#include "device/usb/HIDReceiverCatalog.h"

#include "General/QZKit/NSString+QZ.h"
#include "platform/foundation/TextNumber.h"

#include <algorithm>
#include <climits>

namespace {

constexpr std::uint32_t kVendorPageA = 0xFF91;
constexpr std::uint32_t kVendorPageB = 0xFFEF;

constexpr HIDUsagePair kVendorFF05{0xFF05, 0};
constexpr HIDUsagePair kVendorFFBB{0xFFBB, 0};
constexpr HIDUsagePair kConsumer{0x0C, 1};
constexpr HIDUsagePair kKeyboard{0x01, 6};
constexpr HIDUsagePair kMouse{0x01, 2};

constexpr auto none = std::nullopt;
constexpr unsigned kPoll = kHIDConnectionPoll;
constexpr unsigned kPollConnected = kHIDConnectionPoll | kHIDConnectedAtOpen;
constexpr unsigned kPointer = kHIDIdentity | kHIDPointerStart;

// The chip family, kind 3 and connection of the keyboard-style receivers (13BA:12AB, 13CA:12AC, 3151:20AB,
// 248A:64AB) come from the hot-key registration that ends every open; the open itself sets chip family 1.
const HIDReceiverModel kModels[] = {
    // vid    pid     interface    kind edition chip  keys  steps                                   33-byte
    {0x25BA, 0x24AB, kVendorFF05, 1, 0, 1, none, kHIDIdentity, 0, 0, "国内版接收器"},
    {0x25AA, 0x24BB, kVendorFF05, 1, 1, 1, none, kHIDIdentity, 0, 0, "国际版接收器"},
    {0xAC21, 0xAC22, kVendorFF05, 1, 2, 1, none, kHIDIdentity, 0, 0, "亚太版接收器"},
    {0x27BA, 0x26AB, kVendorFF05, 2, none, 1, none, kPointer, 0, 0, "激光笔接收器"},
    {0x13BA, 0x12AB, kVendorFF05, 1, none, 1, none, kHIDIdentity, 0, 0, nullptr},
    {0x25CA, 0x24AC, kVendorFF05, 1, none, 1, none, kHIDIdentity, 0, 0, nullptr},
    {0x13CA, 0x12AC, kVendorFF05, 1, none, 1, none, kHIDIdentity, 0, 0, nullptr},
    {0x3151, 0x23AB, kVendorFF05, 2, 0, 2, false, kPointer, 0, 0, "激光笔接收器(3151:23AB)"},
    {0x3151, 0x22AB, kVendorFF05, 1, 0, 2, true, kPoll, 0, 0, nullptr},
    {0x3151, 0x50AB, kVendorFF05, 1, 0, 2, true, kPoll, 0, 0, nullptr},
    {0x25A7, 0x1043, kVendorFF05, 1, none, 1, none, kHIDIdentity, 0, 0, nullptr},
    {0x3151, 0x20AB, kVendorFF05, 1, none, 1, none, kHIDIdentity, 0, 0, nullptr},
    {0x4A4A, 0x5453, kVendorFF05, 4, 0, 2, true, kPoll, 0, 0, nullptr},
    {0x10D6, 0xB010, kVendorFF05, 1, none, 1, none, kHIDIdentity, 0, 0, nullptr},
    {0x248A, 0x8373, kVendorFF05, 5, 0, none, true, kPoll | kHIDMicrophoneAudio | kHIDEarlyAnnouncement, 0, 0,
     "泰凌微接收器"},
    {0x3151, 0x3030, kVendorFF05, 1, none, 1, none, kHIDIdentity, 0, 0, nullptr},
    {0x3151, 0x10AB, none, 1, 0, 4, true, kPoll, 0, 0, "鼠标接收器"},
    {0x3151, 0x11AB, kConsumer, 1, 0, 4, true, kPollConnected, 0, 0, "鼠标接收器"},
    {0x3151, 0x12AB, none, 1, 0, 4, true, kPoll, 0, 0, "鼠标接收器"},
    {0x3151, 0x13AB, kConsumer, 1, 0, 4, true, kPollConnected, 0, 0, "鼠标接收器"},
    {0x248A, 0x60AB, none, 1, 0, 6, true, kPoll, 4, 5, nullptr},
    {0x248A, 0x61AB, kKeyboard, 1, 0, 6, true, kPollConnected, 0, 0, nullptr},
    {0x248A, 0x62AB, none, 2, 0, 6, true, kPoll | kHIDPointerStart, 0, 0, "激光笔接收器"},
    {0x248A, 0x63AB, kKeyboard, 2, 0, 6, true, kPollConnected | kHIDPointerStart, 0, 0, "激光笔接收器"},
    {0x248A, 0x64AB, none, 1, none, 1, none, kHIDIdentity, 0, 0, nullptr},
    {0x248A, 0x65AB, none, 1, 0, 6, true, kPoll, 4, INT_MAX, nullptr},
    {0x248A, 0x67AC, kVendorFFBB, 1, none, 7, true, 0, 0, 0, "AB接收器"},
    {0x248A, 0x68AC, kMouse, 1, none, 7, true, 0, 0, 0, "AB接收器"},
    {0x248A, 0x69AC, kVendorFFBB, 1, none, 7, true, 0, 0, 0, "AB接收器"},
};

} // namespace

std::span<const HIDReceiverModel> HIDReceiverCatalog::models() {
    return kModels;
}

const HIDReceiverModel* HIDReceiverCatalog::find(std::uint16_t vendorId, std::uint16_t productId) {
    auto it = std::find_if(std::begin(kModels), std::end(kModels), [&](const HIDReceiverModel& m) {
        return m.vendorId == vendorId && m.productId == productId;
    });
    return it == std::end(kModels) ? nullptr : &*it;
}

bool HIDReceiverCatalog::acceptsInterface(const HIDReceiverModel& model, std::uint32_t usagePage,
                                          std::uint32_t usage) {
    if (usagePage == kVendorPageA || usagePage == kVendorPageB) return true;
    return model.furtherInterface && model.furtherInterface->usagePage == usagePage &&
           model.furtherInterface->usage == usage;
}

std::string HIDReceiverCatalog::versionText(std::uint16_t versionNumber) {
    std::string text = NSStringQZ::ToHex(versionNumber);
    if (text.size() < 3) text.insert(0, 3 - text.size(), '0');
    return text.substr(0, 1) + "." + text.substr(1);
}

bool HIDReceiverCatalog::takesLength33(const HIDReceiverModel& model, const std::string& versionText) {
    if (model.length33FromMajor == 0) return false;
    if (versionText == "3.00") return true;
    const auto major = platform::integerValue(versionText);
    return major >= model.length33FromMajor && major <= model.length33ToMajor;
}
