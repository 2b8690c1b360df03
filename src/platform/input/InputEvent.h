// One input event as the event monitors see it, in macOS's terms: the event type numbers and the masks made
// from them, virtual key codes (9 = V) and device-independent modifier flags (0x100000 = Command), and the
// location in AppKit screen points (origin bottom-left of the primary screen, y up).
#pragma once

#include <cstdint>

namespace platform {

enum class EventType : std::uint8_t {
    LeftMouseDown = 1,
    LeftMouseUp = 2,
    RightMouseDown = 3,
    RightMouseUp = 4,
    MouseMoved = 5,
    LeftMouseDragged = 6,
    RightMouseDragged = 7,
    MouseEntered = 8,
    MouseExited = 9,
    KeyDown = 10,
    KeyUp = 11,
    FlagsChanged = 12,
    ScrollWheel = 22,
    OtherMouseDown = 25,
    OtherMouseUp = 26,
    OtherMouseDragged = 27,
};

// A set of event types, one bit per type number (left mouse down is 1 << 1 = 2).
using EventMask = std::uint64_t;

constexpr EventMask eventMaskFor(EventType type) {
    return EventMask{1} << static_cast<unsigned>(type);
}

struct InputEvent {
    EventType type = EventType::MouseMoved;
    std::uint16_t keyCode = 0;
    std::uint64_t modifierFlags = 0;
    double x = 0;
    double y = 0;

    bool matches(EventMask mask) const { return (mask & eventMaskFor(type)) != 0; }
    bool operator==(const InputEvent&) const = default;
};

} // namespace platform
