// The supported USB receivers and what opening each one means: the interface it is reached on, the
// device kind, edition and chip family it sets, and the further steps of its open. The one place where
// those values get their meaning; the rest of the link only reads them back from the store.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

struct HIDUsagePair {
    std::uint32_t usagePage;
    std::uint32_t usage;
};

// Further steps of an open, by receiver.
enum HIDOpenStep : unsigned {
    kHIDIdentity = 1 << 0,          // the record takes the held ids and the serial number
    kHIDPointerStart = 1 << 1,      // the presentation pointer starts
    kHIDConnectionPoll = 1 << 2,    // the command manager starts polling the mouse's connection
    kHIDMicrophoneAudio = 1 << 3,   // the voice comes from the computer's microphone
    kHIDEarlyAnnouncement = 1 << 4, // inserted and info notifications before the common end of the open
    kHIDConnectedAtOpen = 1 << 5,   // the mouse counts as connected as soon as the receiver opens
};

struct HIDReceiverModel {
    std::uint16_t vendorId;
    std::uint16_t productId;
    // The one interface, beside the two vendor pages, this receiver is accepted on.
    std::optional<HIDUsagePair> furtherInterface;
    std::uint64_t deviceType;
    std::optional<std::uint64_t> mouseSource;
    std::optional<std::int64_t> chipPlan;
    std::optional<bool> isSupportKeySetting;
    unsigned steps;
    // The lowest receiver major version with 33-byte reports, and the highest; 0 when the rule does not
    // apply.
    int length33FromMajor;
    int length33ToMajor;
    const char* logLine;
};

class HIDReceiverCatalog {
public:
    // Every supported receiver, in the order the HID manager is given them.
    static std::span<const HIDReceiverModel> models();
    static const HIDReceiverModel* find(std::uint16_t vendorId, std::uint16_t productId);

    // Whether an interface with this primary usage is the receiver's protocol interface.
    static bool acceptsInterface(const HIDReceiverModel& model, std::uint32_t usagePage, std::uint32_t usage);
    // The receiver version as shown and stored: 0x300 reads "3.00", 0x12 "0.12", 0x1234 "1.234".
    static std::string versionText(std::uint16_t versionNumber);
    // Whether this receiver at this version takes 33-byte reports.
    static bool takesLength33(const HIDReceiverModel& model, const std::string& versionText);
};
